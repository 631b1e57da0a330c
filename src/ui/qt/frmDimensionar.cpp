// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing dialog: options, the search with its progress, the proposal and its application.
#include "ui/qt/frmDimensionar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "checks/CEvaluadorZapata.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "ui/CLogicaZapata.h"

namespace talvero {
namespace {

QLineEdit* Caja(const char* nombre, const QString& texto, QWidget* padre) {
  auto* caja = new QLineEdit(texto, padre);
  caja->setObjectName(QString::fromUtf8(nombre));
  return caja;
}

std::string M(float v) { return CEvaluadorZapata::TextoMedida(v); }

// A figure on screen with a set number of decimals ("25.57").
std::string Cifra(double v, int decimales) {
  return QString::number(v, 'f', decimales).toStdString();
}

}  // namespace

frmDimensionar::frmDimensionar(CLogicaZapata& logica, QWidget* padre)
    : QDialog(padre), logica_(logica) {
  setWindowTitle(QStringLiteral("Dimensionar"));
  cuadrada_ = new QRadioButton(QStringLiteral("Cuadrada"), this);
  proporcion_ = new QRadioButton(QStringLiteral("Proporción a/b"), this);
  ancho_ = new QRadioButton(QStringLiteral("Ancho b fijo (m)"), this);
  cuadrada_->setChecked(true);
  valorProporcion_ = Caja("proporcion", QStringLiteral("1.5"), this);
  valorAncho_ = Caja("ancho", QStringLiteral("1.5"), this);
  paso_ = Caja("paso", QStringLiteral("0.05"), this);
  ladoMax_ = Caja("ladoMax", QStringLiteral("10"), this);
  cantoMax_ = Caja("cantoMax", QStringLiteral("2.5"), this);
  // Flexible footings are designed by bending and admitted unless the user restricts the search.
  soloRigidas_ = new QCheckBox(QStringLiteral("Solo zapatas rígidas"), this);
  soloRigidas_->setObjectName(QStringLiteral("soloRigidas"));
  const COpcionesDimension porDefecto;
  auto* criterio = new QWidget(this);
  porCoste_ = new QRadioButton(QStringLiteral("Coste"), criterio);
  porVolumen_ = new QRadioButton(QStringLiteral("Volumen de hormigón"), criterio);
  porCoste_->setObjectName(QStringLiteral("porCoste"));
  porVolumen_->setObjectName(QStringLiteral("porVolumen"));
  porCoste_->setChecked(true);
  auto* filaCriterio = new QHBoxLayout(criterio);
  filaCriterio->setContentsMargins(0, 0, 0, 0);
  filaCriterio->addWidget(porCoste_);
  filaCriterio->addWidget(porVolumen_);
  precioHormigon_ =
      Caja("precioHormigon", QString::fromStdString(TextoGeneral(porDefecto.precioHormigon)), this);
  precioAcero_ =
      Caja("precioAcero", QString::fromStdString(TextoGeneral(porDefecto.precioAcero)), this);
  precioExcavacion_ = Caja("precioExcavacion",
                           QString::fromStdString(TextoGeneral(porDefecto.precioExcavacion)), this);

  auto* formulario = new QFormLayout;
  formulario->addRow(cuadrada_);
  formulario->addRow(proporcion_, valorProporcion_);
  formulario->addRow(ancho_, valorAncho_);
  formulario->addRow(QStringLiteral("Paso de la rejilla (m)"), paso_);
  formulario->addRow(QStringLiteral("Lado máximo a, b (m)"), ladoMax_);
  formulario->addRow(QStringLiteral("Canto máximo h (m)"), cantoMax_);
  formulario->addRow(soloRigidas_);
  formulario->addRow(QStringLiteral("Criterio"), criterio);
  formulario->addRow(QStringLiteral("Precio del hormigón (por m3)"), precioHormigon_);
  formulario->addRow(QStringLiteral("Precio del acero (por kg)"), precioAcero_);
  formulario->addRow(QStringLiteral("Precio de la excavación (por m3)"), precioExcavacion_);

  resultado_ = new QPlainTextEdit(this);
  resultado_->setObjectName(QStringLiteral("resultado"));
  resultado_->setReadOnly(true);
  resultado_->setMinimumHeight(160);

  auto* botones = new QDialogButtonBox(this);
  QPushButton* buscar = botones->addButton(QStringLiteral("Buscar"), QDialogButtonBox::ActionRole);
  aplicar_ = botones->addButton(QStringLiteral("Aplicar"), QDialogButtonBox::AcceptRole);
  QPushButton* cerrar = botones->addButton(QStringLiteral("Cerrar"), QDialogButtonBox::RejectRole);
  buscar->setObjectName(QStringLiteral("Buscar"));
  aplicar_->setObjectName(QStringLiteral("Aplicar"));
  aplicar_->setEnabled(false);
  buscar->setDefault(true);
  connect(buscar, &QPushButton::clicked, this, &frmDimensionar::Busca);
  connect(aplicar_, &QPushButton::clicked, this, &frmDimensionar::Aplica);
  connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);

  auto* columna = new QVBoxLayout(this);
  columna->addLayout(formulario);
  columna->addWidget(resultado_);
  columna->addWidget(botones);
}

std::optional<COpcionesDimension> frmDimensionar::Opciones() const {
  COpcionesDimension o;
  const auto lee = [](const QLineEdit* caja, const char* nombre, double minimo, double maximo,
                      double& destino) {
    const std::optional<double> v = LeeNumeroEstricto(caja->text().toStdString());
    if (!v || !(*v >= minimo) || *v > maximo) {
      Mensaje(Icono::Error, std::string("Valor no válido en ") + nombre + " (de " +
                                TextoGeneral(minimo) + " a " + TextoGeneral(maximo) + ").");
      return false;
    }
    destino = *v;
    return true;
  };
  if (!lee(paso_, "el paso", 0.01, 1, o.paso) ||
      !lee(ladoMax_, "el lado máximo", 0.1, 50, o.ladoMax) ||
      !lee(cantoMax_, "el canto máximo", o.cantoMin, 10, o.cantoMax))
    return std::nullopt;
  if (proporcion_->isChecked()) {
    o.forma = FormaDimension::Proporcion;
    if (!lee(valorProporcion_, "la proporción a/b", 0.01, 100, o.proporcion)) return std::nullopt;
  } else if (ancho_->isChecked()) {
    o.forma = FormaDimension::Ancho;
    if (!lee(valorAncho_, "el ancho b", 0.01, 50, o.ancho)) return std::nullopt;
  }
  if (!lee(precioHormigon_, "el precio del hormigón", 0, 1e6, o.precioHormigon) ||
      !lee(precioAcero_, "el precio del acero", 0, 1e6, o.precioAcero) ||
      !lee(precioExcavacion_, "el precio de la excavación", 0, 1e6, o.precioExcavacion))
    return std::nullopt;
  o.admiteFlexibles = !soloRigidas_->isChecked();
  o.criterio = porVolumen_->isChecked() ? CriterioDimension::Volumen : CriterioDimension::Coste;
  return o;
}

void frmDimensionar::Busca() {
  propuesta_.reset();
  aplicar_->setEnabled(false);
  resultado_->clear();
  const std::optional<COpcionesDimension> o = Opciones();
  if (!o) return;
  opciones_ = *o;
  CDatosDimension datos = logica_.DatosDimension();
  datos.evaluaFlexibles = opciones_.admiteFlexibles;
  opciones_.ladoMinA = LeeNumeroSingle(datos.a_1).value_or(0);
  opciones_.ladoMinB = LeeNumeroSingle(datos.b_1).value_or(0);
  CEvaluadorZapata evaluador(datos);
  QProgressDialog progreso(QStringLiteral("Buscando la zapata menor que cumple..."),
                           QStringLiteral("Cancelar"), 0, 1000, this);
  progreso.setWindowModality(Qt::WindowModal);
  progreso.setMinimumDuration(300);
  const CResultadoDimension r =
      CDimensionador::Busca(evaluador, opciones_, [&progreso](double parte) {
        progreso.setValue(static_cast<int>(parte * 1000));
        QApplication::processEvents();
        return !progreso.wasCanceled();
      });
  progreso.reset();
  if (r.cancelada) return;
  if (!r.propuesta) {
    Mensaje(Icono::Error, r.motivo + ".");
    return;
  }
  propuesta_ = r.propuesta;
  const CPropuesta& p = *propuesta_;
  std::string texto =
      "a = " + M(p.a) + " m, b = " + M(p.b) + " m, h = " + M(p.h) + " m\n" +
      "Armadura inferior: " + p.evaluacion.redoInfe + "\n" +
      "Armadura inferior en z: " + p.evaluacion.redoInfeZ + "\n" +
      "Gobierna: " + (p.evaluacion.gobierna ? NombreComprobacion(*p.evaluacion.gobierna) : "") +
      " (" + Cifra(p.evaluacion.utilizacion * 100, 1) + " %)\n" +
      "Volumen de hormigón: " + Cifra(p.volumen, 3) + " m3\nCoste: " + Cifra(p.coste, 2) +
      "\nPeso de acero: " + Cifra(p.evaluacion.pesoAcero, 2) + " kg\n";
  for (int i = 0; i < p.numVecinos; ++i) {
    const CVecinoMenor& v = p.vecinos[i];
    texto +=
        "Un paso menor en " + v.direccion + " (" + M(v.a) + " x " + M(v.b) + " x " + M(v.h) +
        "): no cumple " +
        (v.falla ? std::string(NombreComprobacion(*v.falla)) : std::string("(no se calcula)")) +
        "\n";
  }
  resultado_->setPlainText(QString::fromStdString(texto));
  aplicar_->setEnabled(true);
}

void frmDimensionar::Aplica() {
  if (!propuesta_) return;
  const CPropuesta& p = *propuesta_;
  logica_.AplicaDimension(p.a, p.b, p.h, p.evaluacion.redoInfe, p.evaluacion.redoInfeZ,
                          CDimensionador::Nota(opciones_));
  accept();
}

}  // namespace talvero
