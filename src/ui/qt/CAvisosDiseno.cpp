// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the design checks' marks on the main window's result fields.
#include "ui/qt/CAvisosDiseno.h"

#include <QGroupBox>
#include <QLabel>
#include <map>

#include "checks/CComprobacion.h"
#include "footing/CProbZap.h"
#include "footing/CZapata.h"
#include "sheets/Numeros.h"
#include "sheets/Verifica.h"
#include "ui/CLogicaZapata.h"
#include "ui/TablasVentanas.h"
#include "ui/qt/CFormularioQt.h"
#include "ui/qt/frmZapata.h"

namespace talvero {

namespace {

const QColor kRojo(255, 128, 128);

QString Dos(float valor) {
  return QString::fromStdString(TextoEnPantalla(FormatoDosDecimales(valor)));
}

}  // namespace

CAvisosDiseno::CAvisosDiseno(frmZapata& ventana) : QObject(&ventana), ventana_(ventana) {
  CFormularioQt& frm = ventana.Formulario();
  for (int pos = 0; pos < frm.NumControles(); ++pos) {
    const QString tag = QString::fromStdString(frm.GetTag(pos));
    for (int n = 1; n <= 3; ++n) {
      const QString sn = QString::number(n);
      if (tag == "s_1" + sn + "t" || tag == "s_2" + sn + "t" || tag == "cVuelco" + sn) {
        QWidget& w = frm.Widget(pos);
        campos_.push_back({tag, &w, w.palette(), w.toolTip(), QString()});
      }
    }
  }
  VERIFICA(campos_.size() == 9, "faltan campos de resultados en la ventana principal");

  // Beside the frame's caption, where the footing's own inputs are.
  auto& marco = frm.Control<QGroupBox>("Frame2");
  noRigida_ = new QLabel(QStringLiteral("no rígida"), &marco);
  QPalette paleta = noRigida_->palette();
  paleta.setColor(QPalette::WindowText, Qt::red);
  noRigida_->setPalette(paleta);
  Recoloca();
  noRigida_->hide();

  Actualiza();
}

void CAvisosDiseno::Recoloca() {
  auto* marco = noRigida_->parentWidget();
  QFont letra = marco->font();
  letra.setBold(true);
  noRigida_->setFont(letra);
  noRigida_->adjustSize();
  noRigida_->move(marco->width() - noRigida_->width() - 6, 0);
}

CAvisosDiseno::CCampo& CAvisosDiseno::Campo(const QString& tag) {
  for (CCampo& c : campos_)
    if (c.tag == tag) return c;
  INALCANZABLE("CAvisosDiseno::Campo de un campo sin aviso");
}

bool CAvisosDiseno::GetMarcado(const QString& tag) const {
  for (const CCampo& c : campos_)
    if (c.tag == tag) return c.widget->palette().color(QPalette::Base) == kRojo;
  INALCANZABLE("CAvisosDiseno::GetMarcado de un campo sin aviso");
}

void CAvisosDiseno::Marca(CCampo& campo, const QString& porque) {
  // A tool tip that is not our warning was put there by the window's sheet: it is the field's own.
  if (campo.widget->toolTip() != campo.aviso || campo.aviso.isEmpty())
    campo.toolTip = campo.widget->toolTip();
  campo.aviso = porque;
  if (porque.isEmpty()) {
    campo.widget->setPalette(campo.paleta);
    campo.widget->setToolTip(campo.toolTip);
    return;
  }
  QPalette paleta = campo.paleta;
  paleta.setColor(QPalette::Base, kRojo);
  campo.widget->setPalette(paleta);
  campo.widget->setToolTip(porque);
}

void CAvisosDiseno::Actualiza() {
  const CLogicaZapata& logica = ventana_.Logica();
  const CProbZap& prob = logica.GetProbZap();
  if (!prob.GetHayZapata()) return;
  std::map<QString, QString> avisos;
  bool flexible = false;
  for (const CComprobacion& c : logica.GetComprobaciones()) {
    if (c.id == IdComprobacion::Rigidez) flexible = c.estado == EstadoComprobacion::NoAplica;
    if (c.estado != EstadoComprobacion::NoCumple) continue;
    for (const std::string& tag : c.campos) {
      QString& aviso = avisos[QString::fromStdString(tag)];
      aviso += (aviso.isEmpty() ? "" : "\n") + QString::fromStdString(c.texto);
    }
  }
  for (CCampo& campo : campos_) Marca(campo, avisos[campo.tag]);
  const CZapata& zapata = *prob.GetZapata();
  noRigida_->setVisible(flexible);
  noRigida_->setToolTip(
      QStringLiteral("El vuelo (x: %1 m, z: %2 m) supera 2 h = %3 m: la zapata "
                     "no es rígida.")
          .arg(Dos(zapata.GetVueloX()), Dos(zapata.GetVueloZ()), Dos(2 * zapata.GetCantoY())));
}

}  // namespace talvero
