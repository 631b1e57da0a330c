// SPDX-License-Identifier: GPL-3.0-or-later
// Control tables of frmZapata, frmCargas and frmResul: tags, texts and places in twips.
#include "ui/TablasVentanas.h"

#include <optional>
#include <string>
#include <utility>

#include "loads/NumHipotesis.h"

namespace talvero {

namespace {

using Indice = std::optional<int>;

constexpr int kAltoCaja = 285;
constexpr int kAltoEtiqueta = 255;

struct CSitio {
  int izquierda, arriba, ancho, alto;
};

CDefControl Control(TipoControl tipo, std::string nombre, Indice indice, std::string tag,
                    std::string texto, CSitio s, std::string contenedor) {
  CDefControl c;
  c.tipo = tipo;
  c.nombre = std::move(nombre);
  c.indice = indice;
  c.tag = std::move(tag);
  c.texto = std::move(texto);
  c.izquierda = s.izquierda;
  c.arriba = s.arriba;
  c.ancho = s.ancho;
  c.alto = s.alto;
  c.contenedor = std::move(contenedor);
  return c;
}

CDefControl Caja(std::string nombre, Indice indice, std::string tag, std::string texto, CSitio s,
                 std::string contenedor = "") {
  return Control(TipoControl::CajaTexto, std::move(nombre), indice, std::move(tag),
                 std::move(texto), s, std::move(contenedor));
}

// A result field: read-only, shown on a grey background.
CDefControl Resultado(std::string nombre, Indice indice, std::string tag, CSitio s,
                      std::string contenedor = "") {
  CDefControl c = Caja(std::move(nombre), indice, std::move(tag), "", s, std::move(contenedor));
  c.bloqueado = true;
  return c;
}

CDefControl Etiqueta(std::string nombre, Indice indice, std::string texto, CSitio s,
                     std::string contenedor = "") {
  return Control(TipoControl::Etiqueta, std::move(nombre), indice, "", std::move(texto), s,
                 std::move(contenedor));
}

CDefControl Marco(std::string nombre, std::string texto, CSitio s, std::string contenedor = "") {
  return Control(TipoControl::Marco, std::move(nombre), std::nullopt, "", std::move(texto), s,
                 std::move(contenedor));
}

CDefControl Boton(std::string nombre, Indice indice, std::string texto, CSitio s,
                  std::string contenedor = "") {
  return Control(TipoControl::Boton, std::move(nombre), indice, "", std::move(texto), s,
                 std::move(contenedor));
}

CDefControl Imagen(std::string nombre, Indice indice, CSitio s) {
  return Control(TipoControl::Imagen, std::move(nombre), indice, "", "", s, "");
}

std::string Num(int n) { return std::to_string(n); }

// A bar-line field of the main window: locked and borderless.
CDefControl LineaArmado(int indice, std::string tag, int arriba) {
  CDefControl c = Resultado(kCajaLineaArmado, indice, std::move(tag), {4080, arriba, 2895, 240});
  c.borde = false;
  return c;
}

// One frame "Hipótesis n" of the soil-pressure results of the main window.
void AnyadeHipotesisZapata(std::vector<CDefControl>& v, int n) {
  const int i = n - 1;
  const std::string marco = "Frame" + Num(3 + n);
  v.push_back(Marco(marco, "Hipótesis " + Num(n), {120, 360 + 1440 * i, 4620, 1335}, "Frame3"));
  v.push_back(Etiqueta("Label4", i, "tensión (kN/m2)", {120, 240, 1155, 240}, marco));
  v.push_back(Etiqueta("Label5", i, "coor. x m", {1320, 240, 915, 240}, marco));
  v.push_back(Etiqueta("Label6", i, "% comp.", {2280, 480, 795, 240}, marco));
  v.push_back(Etiqueta("Label7", i, "c. vuelco", {2280, 720, 795, 240}, marco));
  v.push_back(Resultado("Text3", 2 * i, "s_1" + Num(n) + "t", {120, 480, 1095, 240}, marco));
  v.push_back(Resultado("Text3", 2 * i + 1, "s_2" + Num(n) + "t", {120, 720, 1095, 240}, marco));
  v.push_back(
      Resultado(kCajaCoordenadaX, 2 * i, "xs_1" + Num(n) + "t", {1320, 480, 915, 240}, marco));
  v.push_back(
      Resultado(kCajaCoordenadaX, 2 * i + 1, "xs_2" + Num(n) + "t", {1320, 720, 915, 240}, marco));
  v.push_back(Resultado("Text5", i, "pcomp" + Num(n), {3120, 480, 690, 240}, marco));
  v.push_back(Resultado("Text6", i, "cVuelco" + Num(n), {3120, 720, 690, 240}, marco));
  // Both axes: the peak corner pressure under the two edge pressures, the compressed share of the
  // area and the overturning coefficient about x in a column of their own. Hidden until the
  // footing has two directions (the window shows them then).
  const auto oculto = [](CDefControl c) {
    c.visible = false;
    return c;
  };
  v.push_back(oculto(Etiqueta("Label15", i, "máx. esquina", {1320, 960, 915, 240}, marco)));
  v.push_back(oculto(Resultado("Text19", i, "s_max" + Num(n) + "t", {120, 960, 1095, 240}, marco)));
  v.push_back(oculto(Etiqueta("Label16", i, "2 ejes", {3870, 240, 690, 240}, marco)));
  v.push_back(oculto(Resultado("Text20", i, "pcompA" + Num(n), {3870, 480, 690, 240}, marco)));
  v.push_back(oculto(Resultado("Text21", i, "cVuelcoT" + Num(n), {3870, 720, 690, 240}, marco)));
}

// The main window's sizes: pedestal and footing frames, soil height and the two commands.
void AnyadeDimensionesZapata(std::vector<CDefControl>& v) {
  v.push_back(Marco("Frame1", "Pilastra", {0, 120, 1575, 1335}));
  v.push_back(Etiqueta("Label1", 0, "alto m", {120, 240, 600, kAltoEtiqueta}, "Frame1"));
  v.push_back(Caja("Text1", 4, "h_4", "0.8", {780, 240, 675, kAltoCaja}, "Frame1"));
  v.push_back(Etiqueta("Label1", 1, "ancho m", {120, 600, 600, kAltoEtiqueta}, "Frame1"));
  v.push_back(Caja("Text1", 5, "b_1", "0.4", {780, 600, 675, kAltoCaja}, "Frame1"));
  v.push_back(Etiqueta("Label1", 2, "largo m", {120, 960, 600, kAltoEtiqueta}, "Frame1"));
  v.push_back(Caja("Text1", 7, "a_1", "0.4", {780, 960, 675, kAltoCaja}, "Frame1"));

  v.push_back(Marco("Frame2", "Zapata", {1680, 120, 2295, 1335}));
  v.push_back(Etiqueta("Label2", 0, "alto (y) m", {120, 240, 840, kAltoEtiqueta}, "Frame2"));
  v.push_back(Caja("Text1", 3, "h", "0.6", {990, 240, 705, kAltoCaja}, "Frame2"));
  v.push_back(Etiqueta("Label2", 1, "ancho (z) m", {120, 600, 840, kAltoEtiqueta}, "Frame2"));
  v.push_back(Caja("Text1", 1, "b", "2", {990, 600, 705, kAltoCaja}, "Frame2"));
  v.push_back(Etiqueta("Label2", 2, "largo (x) m", {120, 960, 840, kAltoEtiqueta}, "Frame2"));
  v.push_back(Caja("Text1", 2, "a", "2", {990, 960, 705, kAltoCaja}, "Frame2"));
  v.push_back(Boton("Command4", std::nullopt, "+", {1800, 360, 375, 375}, "Frame2"));
  v.push_back(Boton("Command5", std::nullopt, "-", {1800, 840, 375, 375}, "Frame2"));

  v.push_back(Etiqueta("Label3", std::nullopt, "h terreno m", {0, 1560, 915, kAltoEtiqueta}));
  v.push_back(Caja("Text1", 0, "h_2", "0.5", {960, 1560, 735, kAltoCaja}));
  CDefControl calcula = Boton("Command1", std::nullopt, "Calcula", {1920, 1560, 975, 315});
  calcula.porDefecto = true;
  calcula.negrita = true;
  v.push_back(calcula);
  v.push_back(Boton("Command2", std::nullopt, "armado", {3000, 1560, 975, 315}));
}

// The main window's right column: each face's area, Edit and bar line around the three pictures.
void AnyadeArmadoZapata(std::vector<CDefControl>& v) {
  v.push_back(
      Etiqueta("Label8", std::nullopt, "Armadura superior cm2", {4080, 120, 1635, kAltoEtiqueta}));
  v.push_back(Caja(kCajaAreaArmado, 1, "", "0", {5760, 120, 675, kAltoCaja}));
  v.push_back(Boton("Command3", 1, "Elegir…", {6480, 120, 495, kAltoCaja}));
  v.push_back(LineaArmado(1, "redoSupe", 480));
  v.push_back(Imagen(kImagenVista, 0, {4080, 720, kVistasZapata[0].ancho, 1215}));
  v.push_back(Imagen(kImagenVista, 1, {4080, 1920, kVistasZapata[1].ancho, 1455}));
  v.push_back(Imagen(kImagenVista, 2, {5520, 1920, kVistasZapata[2].ancho, 1455}));
  v.push_back(
      Etiqueta("Label9", std::nullopt, "Área por tracción cm2", {4080, 3480, 1635, kAltoEtiqueta}));
  v.push_back(Caja(kCajaAreaArmado, 0, "", "0", {5760, 3480, 675, kAltoCaja}));
  v.push_back(Boton("Command3", 0, "Elegir…", {6480, 3480, 495, kAltoCaja}));
  v.push_back(LineaArmado(0, "redoInfe", 3780));
  // The bottom bars across z, spread over the length a: their line, area and Edit in one row.
  v.push_back(Etiqueta("Label17", std::nullopt, "z:", {4080, 4035, 255, 240}));
  CDefControl lineaZ = LineaArmado(2, "redoInfeZ", 4035);
  lineaZ.izquierda = 4380;
  lineaZ.ancho = 1335;
  v.push_back(lineaZ);
  v.push_back(Caja(kCajaAreaArmado, 2, "", "0", {5760, 4035, 675, 240}));
  v.push_back(Boton("Command3", 2, "Elegir…", {6480, 4035, 495, 240}));

  v.push_back(Etiqueta("Label10", std::nullopt, "0.18 % cm2", {4080, 4290, 810, 255}));
  v.push_back(Resultado("Text7", std::nullopt, "area18", {4905, 4290, 585, 255}));
  v.push_back(Etiqueta("Label11", std::nullopt, "por tracc. cm2", {5565, 4290, 1080, 255}));
  v.push_back(Resultado("Text8", std::nullopt, "armaInfe", {6660, 4290, 675, 255}));
}

// The weights frame, the cover and the effective depth of the main window.
void AnyadePesosZapata(std::vector<CDefControl>& v) {
  v.push_back(Marco("Frame7", "Pesos", {4080, 4560, 2175, 1335}));
  const char* pesos[4][3] = {{"Text9", "Wt", "tierras kN"},
                             {"Text10", "Wp", "pedestal kN"},
                             {"Text11", "Wz", "zapata kN"},
                             {"Text12", "Wtotal", "total kN"}};
  for (int i = 0; i < 4; ++i) {
    const int arriba = 240 + 270 * i;
    v.push_back(Etiqueta("Label12", i, pesos[i][2], {120, arriba, 855, 255}, "Frame7"));
    v.push_back(
        Resultado(pesos[i][0], std::nullopt, pesos[i][1], {1080, arriba, 975, 255}, "Frame7"));
  }

  v.push_back(Etiqueta("Label13", std::nullopt, "rec m", {6360, 4680, 615, 240}));
  v.push_back(Caja("Text17", std::nullopt, "rec", "0.05", {6360, 4920, 615, kAltoCaja}));
  v.push_back(Etiqueta("Label14", std::nullopt, "d m", {6360, 5220, 615, 240}));
  v.push_back(Resultado("Text16", std::nullopt, "d", {6360, 5460, 615, kAltoCaja}));
}

std::vector<CDefMenu> MenusZapata() {
  return {
      {"mnuArchivo", "Archivo", "", true, true},
      {"mnuAbreExcel", "Abre de Excel", "mnuArchivo", false, false},
      {"mnuGuardarExcel", "Guardar Excel", "mnuArchivo", false, false},
      {"mnuImprimir", "Imprimir", "mnuArchivo", true, true},
      {"mnuAutoCad", "Modelo 3D", "mnuArchivo", true, true},
      {"mnuSeparador", "-", "mnuArchivo", true, true},
      {"mnuSalir", "Salir", "mnuArchivo", true, true},
      {"mnuEdicion", "Edición", "", true, true},
      {"mnuDeshacer", "Deshacer", "mnuEdicion", true, false},
      {"mnuRehacer", "Rehacer", "mnuEdicion", true, false},
      {"mnuDatos", "Datos", "", false, false},
      {"mnuMateriales", "Materiales", "mnuDatos", true, false},
      {"mnuHormigon", "Hormigón", "mnuMateriales", true, true},
      {"mnuDiametros", "Diámetros", "mnuDatos", true, false},
      {"mnuCargas", "Cargas", "", true, true},
      {"mnuPuntuales", "Puntuales", "mnuCargas", true, true},
      {"mnuAyuda", "Ayuda", "", true, true},
      {"mnuEnlace", "Sitio web y garantía", "mnuAyuda", true, true},
  };
}

CDefVentana CreaZapata() {
  CDefVentana w;
  w.nombre = "frmZapata";
  w.titulo = "Talvero";
  w.ancho = 7455;
  w.alto = 6705;
  auto& v = w.controles;
  AnyadeDimensionesZapata(v);
  v.push_back(Marco("Frame3", "Tensiones sobre el terreno", {0, 1920, 4800, 4800}));
  for (int n = 1; n <= kHipotesisVentana; ++n) AnyadeHipotesisZapata(v, n);
  AnyadeArmadoZapata(v);
  AnyadePesosZapata(v);
  CDefControl informe = Caja(kCajaInforme, kIndiceInforme, "", "", {7500, 0, 3735, 5655});
  informe.multilinea = true;
  v.push_back(informe);

  w.menus = MenusZapata();
  return w;
}

CDefVentana CreaCargas() {
  CDefVentana w;
  w.nombre = "frmCargas";
  w.titulo = "Cargas";
  w.ancho = 11700;
  w.alto = 5928;
  w.bordeFijo = false;
  auto& v = w.controles;

  // In t and t·m; the loads' logic writes the units the window uses.
  const char* cabezas[5] = {"N (t)", "M (t·m)", "V (t)", "MT (t·m)", "VT (t)"};
  const int izqCabeza[5] = {960, 1800, 3000, 3720, 4920};
  const int anchoCabeza[5] = {795, 1155, 795, 1155, 795};
  for (int k = 0; k < 5; ++k) {
    CDefControl cabeza =
        Etiqueta("Label1", k, cabezas[k], {izqCabeza[k], 120, anchoCabeza[k], 300});
    cabeza.tamanyoLetra = 9.6f;
    v.push_back(cabeza);
  }
  const char* prefijos[3] = {"P_", "MM_", "V_"};
  const int izqCaja[3] = {840, 1800, 2760};
  for (int j = 0; j < 3; ++j) {
    v.push_back(
        Etiqueta("Label2", j, "Hipótesis " + Num(j + 1), {0, 600 + 360 * j, 840, kAltoEtiqueta}));
    for (int k = 0; k < 3; ++k)
      v.push_back(Caja("Text1", 3 * j + k, prefijos[k] + Num(j + 1), "0.",
                       {izqCaja[k], 480 + 360 * j, 855, kAltoCaja}));
  }
  // Moment about x and horizontal load along z, after the nine boxes of the plane x-y.
  const char* prefijosT[2] = {"MT_", "VT_"};
  const int izqCajaT[2] = {3720, 4860};
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 2; ++k)
      v.push_back(Caja("Text1", 9 + 2 * j + k, prefijosT[k] + Num(j + 1), "0.",
                       {izqCajaT[k], 480 + 360 * j, 855, kAltoCaja}));

  v.push_back(Marco("Frame1", "Coef. mayoración", {480, 1800, 2655, 1095}));
  v.push_back(
      Etiqueta("Label3", std::nullopt, "Sobre cargas", {240, 480, 1095, kAltoEtiqueta}, "Frame1"));
  CDefControl coef = Caja("Text2", 0, "", "0.", {1440, 480, 855, kAltoCaja}, "Frame1");
  coef.bloqueado = true;
  v.push_back(coef);

  CDefControl excel = Boton("Command1", std::nullopt, "Toma de Excel", {480, 3120, 2655, 495});
  excel.habilitado = false;
  excel.visible = false;  // nothing to take the loads from: the button stays off the screen
  v.push_back(excel);
  // "1 t = 10 kN" while the window's loads are in t; blank in kN.
  v.push_back(Etiqueta("Label4", std::nullopt, "", {480, 3120, 2655, kAltoEtiqueta}));
  CDefControl acepta = Boton("Command2", std::nullopt, "Aceptar", {840, 4200, 1935, 495});
  acepta.porDefecto = true;
  v.push_back(acepta);
  v.push_back(Boton("Command3", std::nullopt, "Cancelar", {840, 5040, 1935, 495}));
  v.push_back(Imagen("Picture1", std::nullopt, {5760, 0, 5895, 5895}));
  return w;
}

// The two rows (sides 1 and 2) of hypothesis n in the results dialog.
void AnyadeHipotesisResul(std::vector<CDefControl>& v, int n, int arriba) {
  const int i = n - 1;
  const std::string sn = Num(n);
  v.push_back(Etiqueta("Label1", i, "tensión", {120, arriba - 240, 735, 240}));
  v.push_back(Etiqueta("Label2", i, "coor. x", {1320, arriba - 240, 855, 240}));
  for (int lado = 1; lado <= 2; ++lado) {
    const int fila = arriba + 240 * (lado - 1);
    const int k = 2 * i + lado - 1;
    const std::string sl = Num(lado);
    v.push_back(Resultado("Text1", k, "s_" + sl + sn + "t", {120, fila, 735, 240}));
    v.push_back(Etiqueta("Label3", k, "kN/m2", {870, fila, 435, 240}));
    v.push_back(Resultado("Text2", k, "xs_" + sl + sn + "t", {1320, fila, 855, 240}));
    v.push_back(Etiqueta("Label4", k, "R" + sl, {2400, fila, 315, 240}));
    v.push_back(Resultado("Text3", k, "R" + sl + sn + "t", {2760, fila, 855, 240}));
    v.push_back(Etiqueta("Label5", k, "T" + sl, {3960, fila, 315, 240}));
    v.push_back(Resultado("Text4", k, "T" + sl + sn + "t", {4320, fila, 855, 240}));
    v.push_back(Etiqueta("Label6", k, "A" + sl, {5640, fila, 315, 240}));
    v.push_back(Resultado("Text5", k, "AT" + sl + sn + "t", {6000, fila, 735, 240}));
    v.push_back(Etiqueta("Label7", k, "cm2", {6780, fila, 435, 240}));
  }
}

// The rows across z of hypothesis n, to the right of its rows along x.
void AnyadeHipotesisResulZ(std::vector<CDefControl>& v, int n, int arriba) {
  const int i = n - 1;
  const std::string sn = Num(n);
  v.push_back(Etiqueta("Label12", i, "coor. z", {7440, arriba - 240, 855, 240}));
  for (int lado = 1; lado <= 2; ++lado) {
    const int fila = arriba + 240 * (lado - 1);
    const int k = 2 * i + lado - 1;
    const std::string sl = Num(lado);
    v.push_back(Resultado("Text8", k, "zs_" + sl + sn + "t", {7440, fila, 855, 240}));
    v.push_back(Etiqueta("Label13", k, "RZ" + sl, {8400, fila, 360, 240}));
    v.push_back(Resultado("Text9", k, "RZ" + sl + sn + "t", {8760, fila, 855, 240}));
    v.push_back(Etiqueta("Label14", k, "TZ" + sl, {9720, fila, 360, 240}));
    v.push_back(Resultado("Text10", k, "TZ" + sl + sn + "t", {10080, fila, 855, 240}));
    v.push_back(Etiqueta("Label15", k, "AZ" + sl, {11040, fila, 360, 240}));
    v.push_back(Resultado("Text11", k, "AZ" + sl + sn + "t", {11400, fila, 735, 240}));
    v.push_back(Etiqueta("Label16", k, "cm2", {12180, fila, 435, 240}));
  }
}

CDefVentana CreaResul(bool dosDirecciones) {
  CDefVentana w;
  w.nombre = "frmResul";
  w.titulo = "Resultantes";
  w.ancho = 7620;
  w.alto = 3552;
  auto& v = w.controles;

  CDefControl kN = Etiqueta("Label8", std::nullopt, "kilo newtons", {2400, 120, 2775, 240});
  kN.borde = true;
  kN.centrado = true;
  v.push_back(kN);
  const int arribas[kHipotesisVentana] = {360, 1320, 2400};
  for (int n = 1; n <= kHipotesisVentana; ++n) AnyadeHipotesisResul(v, n, arribas[n - 1]);

  CDefControl acepta = Boton("Command1", std::nullopt, "Aceptar", {120, 3120, 1095, 315});
  acepta.porDefecto = true;
  v.push_back(acepta);
  v.push_back(Etiqueta("Label9", std::nullopt, "0.18 % del área =", {1320, 3120, 1395, 240}));
  v.push_back(Resultado("Text6", std::nullopt, "area18", {2760, 3120, 855, 240}));
  v.push_back(Etiqueta("Label10", std::nullopt, "Área máxima", {3720, 3120, 1095, 240}));
  CDefControl maxima = Resultado("Text7", std::nullopt, "armaInfe", {4920, 3120, 855, 240});
  maxima.texto = "0";
  v.push_back(maxima);
  v.push_back(Etiqueta("Label11", std::nullopt, "cm2", {5820, 3120, 435, 240}));
  if (!dosDirecciones) return w;
  w.ancho = 12840;
  for (int n = 1; n <= kHipotesisVentana; ++n) AnyadeHipotesisResulZ(v, n, arribas[n - 1]);
  v.push_back(Etiqueta("Label17", std::nullopt, "Área máxima z", {9720, 3120, 1335, 240}));
  CDefControl maximaZ = Resultado("Text12", std::nullopt, "armaInfeZ", {11400, 3120, 735, 240});
  maximaZ.texto = "0";
  v.push_back(maximaZ);
  v.push_back(Etiqueta("Label18", std::nullopt, "cm2", {12180, 3120, 435, 240}));
  return w;
}

// A flexible footing's results dialog: its bending design per hypothesis (factored loads).
CDefVentana CreaResulFlexible() {
  CDefVentana w;
  w.nombre = "frmResul";
  w.titulo = "Resultados de flexión";
  w.ancho = 9000;
  w.alto = 3552;
  auto& v = w.controles;
  CDefControl titulo =
      Etiqueta("Label8", std::nullopt, "flexión (cargas mayoradas)", {2400, 120, 4200, 240});
  titulo.borde = true;
  titulo.centrado = true;
  v.push_back(titulo);
  const int arribas[3] = {600, 1440, 2280};
  struct CCelda {
    const char* etiqueta;
    const char* prefijo;
    const char* unidad;
  };
  const CCelda filas[2][4] = {{{"M_Ed x", "Mx", "kN·m"},
                               {"M_Ed z", "Mz", "kN·m"},
                               {"A x", "Ax", "cm2"},
                               {"A z", "Az", "cm2"}},
                              {{"V_Ed", "V", "kN"},
                               {"V_Rd,c", "VR", "kN"},
                               {"v_Ed", "vp", "N/mm2"},
                               {"v_Rd", "vpR", "N/mm2"}}};
  for (int n = 1; n <= 3; ++n) {
    const int i = n - 1;
    v.push_back(Etiqueta("Label1", i, "Hipótesis " + Num(n), {120, arribas[i] - 240, 1335, 240}));
    for (int f = 0; f < 2; ++f)
      for (int c = 0; c < 4; ++c) {
        const int k = 8 * i + 4 * f + c;
        const int izq = 120 + 2200 * c, arriba = arribas[i] + 240 * f;
        v.push_back(Etiqueta("Label2", k, filas[f][c].etiqueta, {izq, arriba, 615, 240}));
        v.push_back(Resultado("Text1", k, filas[f][c].prefijo + Num(n) + "f",
                              {izq + 630, arriba, 855, 240}));
        v.push_back(Etiqueta("Label3", k, filas[f][c].unidad, {izq + 1500, arriba, 615, 240}));
      }
  }
  CDefControl acepta = Boton("Command1", std::nullopt, "Aceptar", {120, 3120, 1095, 315});
  acepta.porDefecto = true;
  v.push_back(acepta);
  v.push_back(Etiqueta("Label10", std::nullopt, "Area necesaria x", {1320, 3120, 1335, 240}));
  CDefControl maxima = Resultado("Text7", std::nullopt, "armaInfe", {2700, 3120, 855, 240});
  maxima.texto = "0";
  v.push_back(maxima);
  v.push_back(Etiqueta("Label11", std::nullopt, "cm2", {3600, 3120, 435, 240}));
  v.push_back(Etiqueta("Label17", std::nullopt, "Area necesaria z", {4320, 3120, 1335, 240}));
  CDefControl maximaZ = Resultado("Text12", std::nullopt, "armaInfeZ", {5700, 3120, 855, 240});
  maximaZ.texto = "0";
  v.push_back(maximaZ);
  v.push_back(Etiqueta("Label18", std::nullopt, "cm2", {6600, 3120, 435, 240}));
  return w;
}

CDefVentana CreaBiaxial() {
  CDefVentana w;
  w.nombre = "frmBiaxial";
  w.titulo = "Dos ejes";
  int i = 0;
  const auto campo = [&](const std::string& tag) {
    w.controles.push_back(Resultado("Text1", i, tag, {0, 240 * i, 1200, 240}));
    ++i;
  };
  for (int n = 1; n <= kHipotesisVentana; ++n) {
    const std::string sn = Num(n);
    for (const char* p :
         {"s_max", "s_med", "H", "RZ1", "TZ1", "AZ1", "zs_1", "RZ2", "TZ2", "AZ2", "zs_2"})
      campo(p + sn + "t");
    for (int e = 1; e <= 4; ++e) campo("s_esq" + sn + "_" + Num(e));
    campo("pcompA" + sn);
    campo("cVuelcoT" + sn);
  }
  campo("armaInfeZ");
  w.ancho = 1320;
  w.alto = 240 * i + 480;
  return w;
}

}  // namespace

const CDefVentana& VentanaResulFlexible() {
  static const CDefVentana ventana = CreaResulFlexible();
  return ventana;
}

const CDefVentana& VentanaBiaxial() {
  static const CDefVentana ventana = CreaBiaxial();
  return ventana;
}

const CDefVentana& VentanaZapata() {
  static const CDefVentana ventana = CreaZapata();
  return ventana;
}

const CDefVentana& VentanaCargas() {
  static const CDefVentana ventana = CreaCargas();
  return ventana;
}

const CDefVentana& VentanaResul() {
  static const CDefVentana ventana = CreaResul(false);
  return ventana;
}

const CDefVentana& VentanaResulDosDirecciones() {
  static const CDefVentana ventana = CreaResul(true);
  return ventana;
}

}  // namespace talvero
