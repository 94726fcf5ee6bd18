#pragma once

#include <QString>

class QComboBox;
class QWidget;

// Types text as a user does, into the widget that has the keyboard focus:
// ASCII with key clicks, everything else as the commit of an input method
// (how Chinese text reaches a box). Fails the test without a focus widget.
void typeText(const QString &text);

// Clicks the middle of a field, as a user does before typing into it: the
// click goes to whatever widget lies under that point of the window (a
// combo box's edit field, say). Returns whether the field, or the widget it
// passes its focus to, then has the keyboard focus. The caret lands where
// the click fell; press End or Ctrl+A after it to add to or replace the text.
bool clickInto(QWidget *field);

// Clicks into a field, selects what it holds with Ctrl+A, deletes it and
// types `text` in its place. Returns whether the field took the focus.
bool replaceText(QWidget *field, const QString &text);

// The name a keyboard-order check reports for the focused widget: "SSTab1"
// for the tab strip, else the nearest ancestor named like a calculator
// control (Combo…, Text…, Command… followed by a digit), so that a combo's
// edit field reports its combo; "(none)" otherwise.
QString focusName(QWidget *widget);

// Opens a combo box's list as a user does, by clicking its arrow; returns
// whether the list came up.
bool openList(QComboBox *combo);

// Picks entry `index` from a combo box's list as a user does: open the list,
// click the entry. Returns whether the combo reported the pick.
bool pickFromList(QComboBox *combo, int index);

// Closes every top-level window and deletes those that delete themselves on
// closing, so that the next test starts with none.
void closeAllWindows();
