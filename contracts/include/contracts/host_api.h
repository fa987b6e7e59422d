// The host's side of the seam: the model records a control library hands the host, the
// messages the host sends to a control procedure, and the services a control calls. The host
// implements exactly these declarations; a control reaches the host only through them.
#pragma once

#include <cstddef>

#include "win16/types.h"

using HCTL = uint32_t;  // the host's handle of one control
using HSZ = uint16_t;   // a host string (NUL-terminated)
using HLSTR = uint32_t; // a host counted string
using ERR = uint16_t;   // 0 for success, else a host error number
using NPVOID = uint16_t; // a near pointer: an offset in the data segment of the record holding it

constexpr ERR kErrInvalidPropertyValue = 380;

// Host booleans.
constexpr int16_t kHostTrue = -1;
constexpr int16_t kHostFalse = 0;

// --- Host modes and versions -----------------------------------------------------------------
constexpr USHORT kModeDesign = 1;
constexpr USHORT kModeRun = 2;
constexpr USHORT kModeBreak = 3;

constexpr USHORT kHostVersion1 = 0x0100;
constexpr USHORT kHostVersion2 = 0x0200;
constexpr USHORT kHostVersion3 = 0x0300;

// --- Control messages ------------------------------------------------------------------------
constexpr UINT VBM_CREATED = 0x1000;
constexpr UINT VBM_LOADED = 0x1001;
constexpr UINT VBM_INITIALIZE = 0x1002;
constexpr UINT VBM_GETPROPERTY = 0x1003;    // word: property index; long: far pointer to a 4-byte slot
constexpr UINT VBM_CHECKPROPERTY = 0x1004;  // word: property index; long: the new value
constexpr UINT VBM_SETPROPERTY = 0x1005;    // word: property index; long: the new value
constexpr UINT VBM_PROPPOPUP = 0x1009;      // word: property index
constexpr UINT VBM_FIREEVENT = 0x100E;      // posted; word: event index; fired without parameters
constexpr UINT VBM_LINKFORMATS = 0x101E;
constexpr UINT VBM_LINKGIVEDATA = 0x1020;  // word: clipboard format; long: far pointer to LINKDATA
constexpr UINT VBM_LINKTAKEDATA = 0x1021;
constexpr UINT VBM_HELP = 0x1022;  // word: low byte kind (1 property, 2 event, 3 control), high byte index

#pragma pack(push, 1)
// What the link messages carry: the control fills in size and block for give data and reads the
// block for take data.
struct LINKDATA {
  USHORT reserved;
  LONG size;
  HGLOBAL block;
};
#pragma pack(pop)
static_assert(offsetof(LINKDATA, size) == 2 && offsetof(LINKDATA, block) == 6);

// --- Model records ---------------------------------------------------------------------------
// Model flags.
constexpr ULONG MODEL_ARROWS = 0x01;     // the control takes the arrow keys
constexpr ULONG MODEL_FOCUSOK = 0x02;    // the control can take the focus
constexpr ULONG MODEL_INITMSG = 0x10;    // send VBM_INITIALIZE
constexpr ULONG MODEL_LOADMSG = 0x20;    // send VBM_LOADED
constexpr ULONG MODEL_DESIGNMOUSE = 0x40;  // mouse input reaches the control at design time

// Property data types (the low byte of the flags).
constexpr ULONG DT_HSZ = 1;
constexpr ULONG DT_SHORT = 2;
constexpr ULONG DT_LONG = 3;
constexpr ULONG DT_BOOL = 4;
constexpr ULONG DT_COLOR = 5;
constexpr ULONG DT_ENUM = 6;
constexpr ULONG DT_REAL = 7;
constexpr ULONG PF_DATATYPE = 0xFF;

// Property flags.
constexpr ULONG PF_SETDATA = 0x00000200;     // the host writes the record field
constexpr ULONG PF_SETMSG = 0x00000400;      // set through VBM_SETPROPERTY
constexpr ULONG PF_NOSHOW = 0x00000800;      // hidden from the property window
constexpr ULONG PF_GETDATA = 0x00002000;     // the host reads the record field
constexpr ULONG PF_GETMSG = 0x00004000;      // read through VBM_GETPROPERTY
constexpr ULONG PF_SETCHECK = 0x00008000;    // VBM_CHECKPROPERTY before setting
constexpr ULONG PF_SAVEDATA = 0x00010000;    // saved with the form
constexpr ULONG PF_DEFVAL = 0x00400000;      // has a default value

// Event parameter types.
constexpr USHORT ET_I2 = 1;     // 16-bit integer, by reference
constexpr USHORT ET_HLSTR = 6;  // host counted string, by reference

// Standard properties and events: a list entry holds the complement of the number.
constexpr uint16_t StdEntry(uint16_t number) { return static_cast<uint16_t>(~number); }

enum StdProperty : uint16_t {
  kStdCtlName = 0,
  kStdIndex = 1,
  kStdHwnd = 2,
  kStdBackColor = 3,
  kStdForeColor = 4,
  kStdLeft = 5,
  kStdTop = 6,
  kStdWidth = 7,
  kStdHeight = 8,
  kStdEnabled = 9,
  kStdVisible = 10,
  kStdMousePointer = 11,
  kStdCaption = 12,
  kStdFontName = 13,
  kStdFontBold = 14,
  kStdFontItalic = 15,
  kStdFontStrikethru = 16,
  kStdFontUnderline = 17,
  kStdFontSize = 18,
  kStdTabIndex = 19,
  kStdParent = 20,
  kStdDragMode = 21,
  kStdDragIcon = 22,
  kStdTabStop = 24,
  kStdTag = 25,
  kStdEmpty = 30,
  kStdHelpContextID = 31,
  kStdLinkMode = 32,
  kStdLinkItem = 33,
  kStdLinkTopic = 34,
  kStdLinkTimeout = 35,
  kStdDataChanged = 40,
  kStdDataField = 41,
  kStdDataSource = 42,
};

enum StdEvent : uint16_t {
  kEvClick = 0,
  kEvDblClick = 1,
  kEvDragDrop = 2,
  kEvDragOver = 3,
  kEvGotFocus = 4,
  kEvKeyDown = 5,
  kEvKeyPress = 6,
  kEvKeyUp = 7,
  kEvLostFocus = 8,
  kEvMouseDown = 9,
  kEvMouseMove = 10,
  kEvMouseUp = 11,
  kEvLinkError = 12,
  kEvLinkOpen = 13,
  kEvLinkClose = 14,
  kEvLinkNotify = 15,
};

#pragma pack(push, 1)
// A custom property. Near pointers point into the data segment that holds the record.
struct PROPINFO {
  NPVOID name;
  ULONG flags;  // data type in the low byte, PF_ bits above
  USHORT offset;  // of the field in the control's record
  BYTE dataInfo;
  LONG defaultValue;
  NPVOID enumList;  // NUL-terminated texts ended by an empty one; 0 for none
  BYTE enumMax;
};

// A custom event.
struct EVENTINFO {
  NPVOID name;
  USHORT paramCount;
  USHORT paramWords;
  NPVOID paramTypes;  // paramCount 16-bit ET_ values, in declaration order
  NPVOID profile;     // "Cancel As Integer, InvalidText As String"
  ULONG flags;
};

// The control model. A version 1 model ends before valueProperty, a version 2 model before
// controlVersion.
struct MODEL {
  USHORT version;  // the host version the model is written for
  ULONG flags;     // MODEL_ bits
  FARPROC ctlProc; // the control procedure
  USHORT classStyle;
  ULONG windowStyle;
  USHORT extraBytes;  // size of the control's record
  USHORT toolboxBitmap;
  NPVOID defaultName;
  NPVOID className;
  NPVOID parentClassName;  // 0 for none
  NPVOID propertyList;  // 16-bit entries in index order: a PROPINFO, or StdEntry(n); 0 ends it
  NPVOID eventList;     // likewise with EVENTINFO
  BYTE defaultProperty;
  BYTE defaultEvent;
  BYTE valueProperty;
  USHORT controlVersion;
};

// What VBGETMODELINFO answers: the host version and a far pointer to a null-terminated list of
// far pointers to models.
struct MODELINFO {
  USHORT version;
  FARPTR models;
};
#pragma pack(pop)

static_assert(sizeof(PROPINFO) == 16);
static_assert(sizeof(EVENTINFO) == 14);
constexpr size_t kModelSizeV1 = offsetof(MODEL, valueProperty);
constexpr size_t kModelSizeV2 = offsetof(MODEL, controlVersion);
constexpr size_t kModelSizeV3 = sizeof(MODEL);
static_assert(kModelSizeV1 == 32 && kModelSizeV2 == 33 && kModelSizeV3 == 35);
static_assert(sizeof(MODELINFO) == 6);

// The control procedure's shape, reached through MODEL::ctlProc.
using CTLPROC = LONG (*)(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp);

// --- Services --------------------------------------------------------------------------------
#define HOST_API extern "C" __attribute__((visibility("default")))

// Nonzero when the host accepted the model.
HOST_API BOOL VBRegisterModel(HANDLE hmodule, FARPTR lpModel);
// The control's record, zero-filled when new; valid until the host next runs.
HOST_API FARPTR VBDerefControl(HCTL hctl);
// The default processing of a message; raises the standard events.
HOST_API LONG VBDefControlProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp);
// 0 when the event ran; the parameter block holds the parameters in reverse order.
HOST_API ERR VBFireEvent(HCTL hctl, USHORT idEvent, FARPTR lpParams);
// As a program's assignment, with the check and set messages the flags ask for.
HOST_API ERR VBSetControlProperty(HCTL hctl, USHORT idProp, LONG value);
// The slot receives the value as the property's type holds it: 16-bit types sign-extended to
// 32 bits, reals as their IEEE bits, and for a string a new HSZ that the caller destroys.
HOST_API ERR VBGetControlProperty(HCTL hctl, USHORT idProp, FARPTR lpValue);
HOST_API HSZ VBCreateHsz(WORD segment, FARPTR lpsz);
HOST_API HSZ VBDestroyHsz(HSZ hsz);
HOST_API FARPTR VBDerefHsz(HSZ hsz);
HOST_API HLSTR VBCreateHlstr(FARPTR pb, USHORT cb);
HOST_API USHORT VBGetHlstrLen(HLSTR hlstr);
HOST_API FARPTR VBDerefHlstr(HLSTR hlstr);
HOST_API void VBDestroyHlstr(HLSTR hlstr);
HOST_API HWND VBGetControlHwnd(HCTL hctl);
HOST_API FARPTR VBGetControlModel(HCTL hctl);
HOST_API USHORT VBGetMode();
HOST_API USHORT VBGetVersion();
// Link partners learn that the control's value changed (version 2 and up).
HOST_API void VBLinkPostAdvise(HCTL hctl);
// Control flags (version 3 and up); mask and value 0x10: the data counts as changed.
constexpr ULONG CTLFLG_DATACHANGED = 0x10;
HOST_API ULONG VBSetControlFlags(HCTL hctl, ULONG mask, ULONG value);
