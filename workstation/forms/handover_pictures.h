#pragma once
// The pictures of the hand-over windows, painted in code: a document page
// with a diagram beside the instructions, and a small refresh sign on the
// notice.

#include <QPixmap>

QPixmap HandOverPicture();
QPixmap NoticePicture();
