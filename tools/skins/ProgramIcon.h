// The program's icon: a vortex around a play triangle, and the .ico file that carries it in
// several sizes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace rv::skins {

QImage programIcon(int size);

// An .ico file holding every image: 256-pixel images as PNG, smaller ones as 32-bit bitmaps.
QByteArray icoFile(const std::vector<QImage>& images);

}  // namespace rv::skins
