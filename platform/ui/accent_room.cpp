/*
 * Makes a label four pixels taller than its font's line and centres its text vertically.
 */
#include "platform/ui/accent_room.h"

#include <QLabel>

namespace pellix::ui {

void LeaveRoomForAccents(QLabel& label) {
  label.setMinimumHeight(label.fontMetrics().height() + 4);
  label.setAlignment((label.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

} // namespace pellix::ui
