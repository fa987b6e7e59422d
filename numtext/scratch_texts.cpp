/*
 * Reserves static, zero-initialised storage for the three buffers the engine shares.
 */
#include "numtext/scratch_texts.h"

char WorkText[kTextBufferSize];
char OutText[kTextBufferSize];
char ParseText[kTextBufferSize];
