#include "ui/qt/frmHelp.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/TablasDialogos.h"
#include "ui/qt/CCajaImagen.h"
#include "ui/qt/CIlustracionZapata.h"

namespace talvero {

frmHelp::frmHelp(QWidget* padre) : CDialogoQt(VentanaHelp(), padre) {
  CFormularioQt& f = Formulario();
  auto& dibujo = f.Control<CCajaImagen>("Picture1");
  auto* capa = new QVBoxLayout(&dibujo);
  capa->setContentsMargins(1, 1, 1, 1);
  capa->addWidget(new CIlustracionZapata(&dibujo));
  connect(&f.Control<QPushButton>("Command1"), &QPushButton::clicked, this,
          [this] { Formulario().Descarga(); });
}

}  // namespace talvero
