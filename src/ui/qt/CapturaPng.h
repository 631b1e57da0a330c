// SPDX-License-Identifier: GPL-3.0-or-later
// A window's picture as PNG bytes, painted in bands while a second thread encodes the rows
// already painted: painting the window and encoding its picture overlap instead of following
// each other.
#pragma once

#include <string>

class QWidget;

namespace talvero {

// A widget as QWidget::grab() paints it, in Qt's PNG writer. False, with `png` empty, when the
// picture cannot be made or encoded.
bool GrabPng(QWidget& widget, std::string& png);

// The same bytes for a window whose widgets paint each part of themselves the same whatever part
// is exposed (the main window's do; the 3D viewer's picture in bands is not the same, and it
// goes through GrabPng): the window as grab() paints it, band by band, encoded as Qt's writer
// encodes that picture (RGB, 8 bits, the picture's resolution, libpng's own filters and
// compression), the rows filtered on one thread and compressed on another as each band is done.
// A window whose picture may be translucent goes through GrabPng.
bool CapturaPng(QWidget& ventana, std::string& png);

}  // namespace talvero
