#include "ui/qt/CDialogoQt.h"

namespace talvero {

CDialogoQt::CDialogoQt(const CDefVentana& def, QWidget* padre)
    : QDialog(padre), formulario_(def, *this, *this) {
  setModal(true);
}

}  // namespace talvero
