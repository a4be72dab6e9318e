#pragma once
// The program's own pictures, painted in code: the background of the main
// window's work area and the picture of the about box.

#include <QPixmap>

QPixmap WorkAreaPicture();
QPixmap AboutPicture();
