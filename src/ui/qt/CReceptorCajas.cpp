#include "ui/qt/CReceptorCajas.h"

#include <QApplication>
#include <QMessageBox>

namespace talvero {

void CReceptorCajas::Muestra(Icono icono, const std::string& texto) {
  QMessageBox::Icon icon = QMessageBox::Information;
  if (icono == Icono::Error) icon = QMessageBox::Critical;
  if (icono == Icono::Aviso) icon = QMessageBox::Warning;
  if (icono == Icono::Ninguno) icon = QMessageBox::NoIcon;
  QMessageBox caja(icon, QStringLiteral("Talvero"), QString::fromStdString(texto), QMessageBox::Ok,
                   QApplication::activeWindow());
  caja.exec();
}

}  // namespace talvero
