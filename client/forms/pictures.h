#pragma once
// The client's own pictures, painted in code: the picture that fills the main
// window below its tool strip and the picture of the about box.

#include <QPixmap>

namespace pellix::client {

QPixmap MainPicture();
QPixmap AboutPicture();

} // namespace pellix::client
