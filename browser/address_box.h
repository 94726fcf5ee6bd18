#pragma once

#include <QComboBox>

namespace browser {

// The address box: an editable combo box that tells a pick from its list
// apart from everything else. QComboBox::activated also fires when typed text
// equals a list entry and the box loses focus, and when an arrow key steps
// through the list; picked() fires only when the user chooses an entry in the
// open list, by mouse or keyboard, even the entry already shown.
class AddressBox : public QComboBox {
    Q_OBJECT
public:
    explicit AddressBox(QWidget *parent = nullptr);

    void hidePopup() override;

signals:
    void picked(int index);

private:
    // The list closes just before it reports its pick; a close that picks
    // nothing (Esc, a click elsewhere) leaves nothing behind.
    bool m_closingList = false;
};

}  // namespace browser
