#pragma once

#include <QRgb>
#include <QString>

// One row of a window's control table: everything needed to create and place
// one control. Tables are walked in creation order, which is also the stacking
// order (a control lies above every control created before it).
//
// Geometry is given in window coordinates (from the top-left corner of the
// window's content area), whatever the parent; the walker converts it once.

enum class Kind {
  GroupBox,   // QGroupBox, `text` is the caption
  TextField,  // TextField (a QLineEdit), `mask` and `limit` apply
  Label,      // QLabel (plain text), `multiline` wraps in its width
  CheckBox,   // QCheckBox, `text` is the caption
  PushButton, // QPushButton, `isDefault` marks the default button
  PopupMenu,  // QComboBox, `text` holds the rows separated by '\n'
  Rectangle,  // filled rectangle with a border, `fill` and `border`
  Line,       // straight line from (left, top) to (left + width, top + height)
  Canvas,     // drawing surface, painted by its Paint handler
  TextArea,   // read-only multi-line text with a vertical scroll bar
};

enum class Align { Left, Center, Right };

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kRed = 0xffff0000;

struct ControlRecord {
  const char *name; // control name; all elements of an array share it
  int index;        // element index, -1 for a control that is no array element
  Kind kind;
  int left, top, width, height;
  const char *parent = nullptr; // name of the parent control, nullptr: the window
  const char *text = "";        // UTF-8
  int textSize = 0;             // pixel size; 0 keeps the application's default
  bool bold = false;
  bool underline = false;
  Align align = Align::Left;
  bool multiline = false;
  QRgb textColor = kBlack;
  const char *tooltip = nullptr; // UTF-8, '\n' separates lines
  int tabIndex = -1;             // position among the children of `parent`
  bool visible = true;
  bool checked = false;       // check box design value
  bool isDefault = false;     // push button: the default button
  bool isCancel = false;      // push button: Escape presses it
  const char *mask = nullptr; // text field input mask, '#' is one digit
  int limit = 0;              // text field length limit, 0: none
  QRgb fill = kWhite;         // rectangle fill colour
  QRgb border = kBlack;       // rectangle border, line colour
  int borderWidth = 1;        // rectangle border, line width
  int selectedRow = 0;        // popup menu design row
  const char *font = nullptr; // font family, nullptr: the application's ("System")
  bool focusable = true;      // false: never takes the keyboard focus
};
