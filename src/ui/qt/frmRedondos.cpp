// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/frmRedondos.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "checks/Comprobaciones.h"
#include "checks/LineaArmado.h"
#include "rebar/CArmador.h"
#include "rebar/CRejilla.h"
#include "rebar/Cdiametro.h"
#include "sections/CSeccEstruc.h"
#include "sections/CSeccG.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "ui/TablasDialogos.h"
#include "ui/qt/CCajaImagen.h"
#include "ui/qt/CCuadroDibujo.h"
#include "ui/qt/Resaltado.h"
#include "ui/qt/Twips.h"

namespace talvero {

namespace {

// Whether the whole text (blanks around it aside) is one decimal number.
bool EsNumero(const std::string& texto) {
  const auto ini = texto.find_first_not_of(' ');
  if (ini == std::string::npos) return false;
  const auto fin = texto.find_last_not_of(' ') + 1;
  const char* p = texto.data() + ini;
  if (*p == '+') ++p;
  double valor = 0;
  const auto [resto, error] = std::from_chars(p, texto.data() + fin, valor);
  return error == std::errc() && resto == texto.data() + fin;
}

std::shared_ptr<const Cdiametro> Catalogo(const std::string& tipo) {
  auto diametros = std::make_shared<Cdiametro>();
  diametros->Ini(tipo, "m", false, false);
  return diametros;
}

const QColor kGrisCabecera(212, 208, 200);

}  // namespace

frmRedondos::frmRedondos(QWidget* padre)
    : CDialogoQt(VentanaRedondos(), padre),
      entrada_({{"Text1", std::nullopt, "area", "cm2"},
                {"Text4", std::nullopt, "recub", "cm"},
                {"Text2", std::nullopt, "ancho", "cm"},
                {"Text3", std::nullopt, "alto", "cm"}}) {
  CFormularioQt& f = Formulario();
  entrada_.alMarcar = [&f](int pos, bool rechazado) { MarcaRechazo(f.Widget(pos), rechazado); };
  auto& rejilla = f.Control<QTableWidget>("MSFlexGrid1");
  rejilla.verticalHeader()->setDefaultSectionSize(rejilla.fontMetrics().height() + 4);
  rejilla.horizontalHeader()->setStretchLastSection(true);
  rejilla.horizontalHeader()->show();
  rejilla.setSelectionBehavior(QAbstractItemView::SelectItems);
  // Enter or a double click on a row chooses it and closes; a click picks it.
  connect(&rejilla, &QTableWidget::activated, this, [this] {
    Recalcula(FilaSeleccionada());
    if (FilaSeleccionada() > 0) Acepta();
  });
  connect(&f.Control<QPushButton>("Command1"), &QPushButton::clicked, this,
          [this] { Recalcula(FilaSeleccionada()); });
  connect(&rejilla, &QTableWidget::cellClicked, this, [this] { Recalcula(FilaSeleccionada()); });
  connect(&f.Control<QScrollBar>("HScroll1"), &QScrollBar::valueChanged, this,
          [this] { CambiaMultiplo(); });
  for (int i = 0; i < 2; ++i)
    connect(&f.Control<QRadioButton>("Option1", i), &QRadioButton::clicked, this,
            [this, i] { CambiaNorma(i); });
  connect(&f.Control<QLineEdit>("Text2"), &QLineEdit::textChanged, this, [this] { CambiaAncho(); });
  connect(&f.Control<QPushButton>("Command2"), &QPushButton::clicked, this, [this] { Acepta(); });
  connect(&f.Control<QPushButton>("Command3"), &QPushButton::clicked, this, [this] { close(); });
  auto& etiqueta = f.Control<QLabel>("Label8");
  etiqueta.setAutoFillBackground(true);
  QPalette paleta = etiqueta.palette();
  paleta.setColor(QPalette::Window, Qt::white);
  etiqueta.setPalette(paleta);
}

frmRedondos::~frmRedondos() = default;

std::string frmRedondos::Ini(std::int32_t tipo, std::shared_ptr<const Cdiametro> diametros,
                             std::optional<float> area, std::optional<float> ancho,
                             std::optional<float> alto, std::optional<float> recub,
                             std::optional<std::int32_t> planoArmado) {
  CFormularioQt& f = Formulario();
  aceptado_ = false;
  textoAceptado_.clear();
  tipo_ = tipo;
  if (!diametros) {
    const int elegida = f.Valor("Option1", 0) == "True" ? 0 : 1;
    diametros_ = Catalogo(f.Control<QRadioButton>("Option1", elegida).text().toStdString());
  } else {
    diametros_ = std::move(diametros);
    for (int i = 0; i < 2; ++i) {
      auto& opcion = f.Control<QRadioButton>("Option1", i);
      if (opcion.text().toStdString() == diametros_->GetTipo()) opcion.setChecked(true);
      opcion.setEnabled(false);
      opcion.setToolTip(QStringLiteral("Los diámetros son los de la norma del proyecto."));
    }
    // Why the choice is locked, in the frame's own words.
    f.LetValorDe("Frame1", "Norma del proyecto");
  }
  auto& barra = f.Control<QScrollBar>("HScroll1");
  if (tipo == 0) {
    f.LetTitulo("Arma pilar");
    f.LetValorDe("Text3", f.Valor("Text2"));
    f.Control<QLineEdit>("Text3").setEnabled(false);
    barra.setValue(4);
    barra.setMinimum(4);
  } else {
    VERIFICA(tipo == 1, "tipo de pieza no válido");
    barra.setMinimum(1);
    barra.setValue(1);
    f.LetTitulo(cara_.empty() ? "Arma viga" : "Armado de la zapata: " + cara_);
  }
  planoArmado_ = planoArmado.value_or(0);
  if (area && ancho && alto && recub) {
    f.LetValorDe("Text1", FormatoDosDecimales(*area * 10000.0f));
    f.LetValorDe("Text2", FormatoDosDecimales(*ancho * 100.0f));
    f.LetValorDe("Text3", FormatoDosDecimales(*alto * 100.0f));
    f.LetValorDe("Text4", FormatoDosDecimales(*recub * 100.0f));
    for (const char* caja : {"Text1", "Text2", "Text3", "Text4"})
      f.Control<QLineEdit>(caja).setEnabled(false);
    barra.setEnabled(false);
    Recalcula(0);
  }
  if (area) {
    exec();
  } else {
    show();
    return {};
  }
  return aceptado_ ? textoAceptado_ : std::string();
}

std::int32_t frmRedondos::GetNumLados() const { return tipo_ == 1 ? 4 : GetMultiplo(); }

std::int32_t frmRedondos::GetMultiplo() const {
  return Formulario().Control<QScrollBar>("HScroll1").value();
}

int frmRedondos::FilaSeleccionada() const {
  const auto& rejilla = Formulario().Control<QTableWidget>("MSFlexGrid1");
  return std::max(rejilla.currentRow(), 0);
}

float frmRedondos::LeeCaja(const char* nombre) const {
  return static_cast<float>(LeeNumero(Formulario().Valor(nombre)));
}

void frmRedondos::Recalcula(int fila) {
  CFormularioQt& f = Formulario();
  CCuadroDibujo cuadro;
  cuadro.IniciaAPelo(f.Control<CCajaImagen>("Picture1"));
  CArmador armador;
  if (!entrada_.Valida(f)) return;
  if (!EsNumero(f.Valor("Text1"))) {
    Mensaje(Icono::Error, "Debe de introducir un número.");
    return;
  }
  const float area = LeeCaja("Text1") / 10000.0f;
  float ancho = LeeCaja("Text2") / 100.0f;
  float recub = LeeCaja("Text4") / 100.0f;
  // A footing face offers the bars its checks admit: the footing's spacing rule and, for the
  // bottom bars, its least diameter.
  const bool deZapata = !cara_.empty();
  const bool conMinimo = deZapata && inferior_;
  if (deZapata)
    armador.LetReglaCabe([&](const std::string& linea) {
      return conMinimo ? LineaDeZapata(*diametros_, linea, ancho, recub)
                       : CabeLineaArmado(*diametros_, linea, ancho, recub);
    });
  // The bottom bars' area check refuses a line short of the area by any amount.
  const double pedida = LeeCaja("Text1");
  if (conMinimo)
    armador.LetReglaCubre([&](std::int32_t numBarras, std::int32_t indiDiam) {
      const std::optional<double> phi = DiametroLineaArmado(*diametros_, indiDiam);
      return phi && CubreArea(numBarras, *phi, pedida);
    });
  armador.Ini(area, diametros_, ancho, false, 0.05f, 0.3f, 1, 1000, recub,
              static_cast<float>(GetMultiplo()));
  CRejilla rejilla;
  armador.PasaRedondosGrid(rejilla);
  PasaRejilla(rejilla);
  if (armador.GetNumRedondos() == 0 && area > 0.0f) {
    std::string reglas = " cm con separaciones entre 5 y 30 cm";
    if (deZapata)
      reglas = std::string(" cm con ") +
               (conMinimo ? "barras de " + std::to_string(static_cast<int>(kDiametroMinimoZapata)) +
                                " mm o más, "
                          : std::string()) +
               "una distancia libre entre barras de al menos un diámetro y 2 cm y separaciones "
               "de hasta 30 cm";
    Mensaje(Icono::Info, "Ninguna disposición de barras de un diámetro da " +
                             FormatoDosDecimales(area * 10000.0f) + " cm2 en " +
                             FormatoDosDecimales(ancho * 100.0f) + reglas +
                             ": cambie el área o el ancho.");
  }

  CSeccEstruc seccion;
  const bool hay = CreaSeccion(seccion);
  auto& tabla = f.Control<QTableWidget>("MSFlexGrid1");
  tabla.setCurrentCell(std::min(fila, tabla.rowCount() - 1), 0);
  const std::string linea = tabla.currentRow() > 0 ? f.Valor("MSFlexGrid1") : std::string();
  if (hay) {
    if (!linea.empty()) {
      if (tipo_ == 0)
        seccion.AnyadeRefuerzoContorno(linea, recub);
      else
        seccion.AnyadeRefuerzoLineaCentrada(linea, recub, planoArmado_);
    }
    seccion.DibujaSoloSeccion(cuadro, nullptr, nullptr, 2, 1.2f, 0);
  } else {
    cuadro.Borra();
  }
  f.LetValorDe("Label8", linea);
}

// The outline of the section; false (after the section's messages) when it makes no section.
bool frmRedondos::CreaSeccion(CSeccEstruc& seccion) const {
  const int lados = GetNumLados();
  const float w = LeeCaja("Text2") / 100.0f;
  if (lados == 4)
    return seccion.IniPorPuntos(1, 0, CSeccG::ContornoRectangulo(LeeCaja("Text3") / 100.0f, w),
                                diametros_, 0, false);
  CMatriz puntos = CMatriz::Puntos(lados + 1);
  const double pi = 3.14159265358979;
  for (int i = 0; i < lados; ++i) {
    const double ang = pi / lados + 2 * pi * i / lados;  // from the y axis towards z
    puntos(i + 1, 1) = static_cast<float>(w * std::cos(ang));
    puntos(i + 1, 2) = static_cast<float>(w * std::sin(ang));
  }
  puntos(lados + 1, 1) = puntos(1, 1), puntos(lados + 1, 2) = puntos(1, 2);
  return seccion.IniPorPuntos(1, 0, puntos, diametros_, 0, false);
}

void frmRedondos::PasaRejilla(const CRejilla& rejilla) {
  auto& tabla = Formulario().Control<QTableWidget>("MSFlexGrid1");
  tabla.setColumnCount(rejilla.GetColumnas());
  tabla.setRowCount(rejilla.GetFilas());
  // The chooser's heading row is empty: the columns are named in the grid's own heading instead.
  tabla.setHorizontalHeaderLabels({QStringLiteral("Armado"), QStringLiteral("Área barra cm2"),
                                   QStringLiteral("Área total cm2"),
                                   QStringLiteral("Separación cm"), QString()});
  if (tabla.rowCount() > 0) tabla.setRowHidden(0, true);
  for (int r = 0; r < rejilla.GetFilas(); ++r)
    for (int c = 0; c < rejilla.GetColumnas(); ++c) {
      QTableWidgetItem* celda = tabla.item(r, c);
      if (celda == nullptr) {
        celda = new QTableWidgetItem;
        if (r == 0) celda->setBackground(kGrisCabecera);
        tabla.setItem(r, c, celda);
      }
      celda->setText(QString::fromStdString(TextoEnPantalla(rejilla.GetTexto(r, c))));
    }
  // The chooser's widths suit a smaller face: a column is widened rather than cutting its texts.
  const QFontMetrics medida = tabla.fontMetrics();
  for (int c = 0; c < rejilla.GetColumnas(); ++c) {
    // A column the chooser gives no width holds nothing to read: it leaves the screen.
    tabla.setColumnHidden(c, rejilla.GetAnchoColumna(c) <= 0);
    if (rejilla.GetAnchoColumna(c) <= 0) continue;
    // Nor its heading.
    const QTableWidgetItem* cabeza = tabla.horizontalHeaderItem(c);
    int ancho = std::max(
        rejilla.GetAnchoColumna(c) / kTwipsPorPixel,
        cabeza == nullptr
            ? 0
            : tabla.horizontalHeader()->fontMetrics().horizontalAdvance(cabeza->text()) + 10);
    for (int r = 0; r < rejilla.GetFilas(); ++r)
      ancho = std::max(
          ancho, medida.horizontalAdvance(QString::fromStdString(rejilla.GetTexto(r, c))) + 8);
    tabla.setColumnWidth(c, ancho);
  }
}

void frmRedondos::CambiaMultiplo() {
  Formulario().LetValorDe("Text5", std::to_string(GetMultiplo()));
  Recalcula(0);
}

void frmRedondos::CambiaNorma(int indice) {
  diametros_ = Catalogo(Formulario().Control<QRadioButton>("Option1", indice).text().toStdString());
  Recalcula(0);
}

void frmRedondos::CambiaAncho() {
  if (tipo_ == 0) Formulario().LetValorDe("Text3", Formulario().Valor("Text2"));
}

void frmRedondos::Acepta() {
  aceptado_ = true;
  textoAceptado_ = Formulario().Valor("Label8");
  close();
}

}  // namespace talvero
