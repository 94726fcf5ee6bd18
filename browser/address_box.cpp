/*
 * Closing the list raises a flag that lasts until the event loop next runs its timers; an
 * activation arriving before then is emitted as a pick.
 */
#include "address_box.h"

#include <QTimer>

#include <utility>

namespace browser {

AddressBox::AddressBox(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (std::exchange(m_closingList, false))
            emit picked(index);
    });
}

void AddressBox::hidePopup()
{
    m_closingList = true;
    QTimer::singleShot(0, this, [this] { m_closingList = false; });
    QComboBox::hidePopup();
}

}  // namespace browser
