// The number text engine: what the rest of the control uses of it.
#pragma once

#include "numtext/decimal_printer.h"
#include "numtext/format_display_text.h"
#include "numtext/invalid_char.h"
#include "numtext/locale.h"
#include "numtext/number_text.h"
#include "numtext/parse_display_text.h"
#include "numtext/scratch_texts.h"
#include "numtext/separator_index.h"
