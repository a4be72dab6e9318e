#pragma once
// Labels whose text has accented capitals (Ö, Ú, É): the accents of the
// window font reach above the line's ascent, and a label exactly as high as
// the line cuts them off. The label gets a little room above and below.

class QLabel;

namespace pellix::ui {

void LeaveRoomForAccents(QLabel& label);

} // namespace pellix::ui
