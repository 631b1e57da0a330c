// SPDX-License-Identifier: GPL-3.0-or-later
// The building's schedule, types table and plan, from the design's result as it is.
#include "ui/CCuadroObra.h"

#include <cmath>
#include <cstdio>

#include "sheets/CFormMemoria.h"
#include "sheets/Csv.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Texto.h"
#include "ui/CLogicaZapata.h"
#include "ui/CProyecto.h"
#include "ui/CServiciosMemoria.h"
#include "ui/TablasVentanas.h"

namespace talvero {
namespace {

std::string M(float v) { return CEvaluadorZapata::TextoMedida(v); }

void LetPorTag(IFormulario& frm, const std::string& tag, const std::string& texto) {
  for (int i = 0; i < frm.NumControles(); ++i)
    if (IgualesSinCaso(frm.GetTag(i), tag)) frm.LetValor(i, texto);
}

}  // namespace

CCalculoMiembro::CCalculoMiembro(const CDatosDimension& comun, const CPilarObra& pilar,
                                 const CZapataObra& zapata)
    : frmZapata_(CreaVentanaMemoria(VentanaZapata())),
      frmCargas_(CreaVentanaMemoria(VentanaCargas())),
      servicios_(std::make_unique<CServiciosMemoria>()),
      logica_(std::make_unique<CLogicaZapata>(*frmZapata_, *frmCargas_, *servicios_)) {
  const CDatosDimension d = CObra::DatosPilar(comun, pilar);
  const std::pair<const char*, std::string> campos[] = {{"a", M(zapata.a)},
                                                        {"b", M(zapata.b)},
                                                        {"h", M(zapata.h)},
                                                        {"a_1", d.a_1},
                                                        {"b_1", d.b_1},
                                                        {"h_4", d.h_4},
                                                        {"h_2", d.h_2},
                                                        {"rec", d.rec},
                                                        {"redoInfe", zapata.redoInfe},
                                                        {"redoSupe", d.redoSupe},
                                                        {"redoInfeZ", zapata.redoInfeZ}};
  for (const auto& [tag, texto] : campos) LetPorTag(*frmZapata_, tag, texto);
  logica_->LetParametros(d.parametros);
  logica_->LetAcciones(d.acciones);
  CMatriz& m = logica_->GetMatHipNMV();
  for (int j = m.Ini1(); j <= m.Fin1(); ++j)
    for (int k = m.Ini2(); k <= m.Fin2(); ++k)
      m(j, k) = j <= d.matHipNMV.Fin1() && k <= d.matHipNMV.Fin2() ? d.matHipNMV(j, k) : 0.0f;
  const CSilencioMensajes silencio;
  definido_ = logica_->CicloCalculo(nullptr, false);
}

CCalculoMiembro::~CCalculoMiembro() = default;

std::string CCuadroObra::Decimales(double valor, int decimales) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.*f", decimales, valor + 0.0);
  return texto;
}

std::string CCuadroObra::Medidas(const CZapataObra& z) {
  return M(z.a) + " × " + M(z.b) + " × " + M(z.h);
}

std::vector<std::vector<std::string>> CCuadroObra::FilasPilares(
    const std::vector<CPilarObra>& pilares, const CResultadoObra& r) {
  std::vector<std::vector<std::string>> filas;
  for (std::size_t i = 0; i < r.pilares.size() && i < pilares.size(); ++i) {
    const CPilarResultado& p = r.pilares[i];
    const CZapataObra& z = r.tipos[p.tipo].zapata;
    filas.push_back({pilares[i].nombre, r.tipos[p.tipo].nombre, M(z.a), M(z.b), M(z.h), z.redoInfe,
                     z.redoInfeZ, TextoId(p.gobierna), Decimales(p.aprovechamiento, 3),
                     CObra::Aviso(pilares, p.solapes)});
  }
  return filas;
}

std::vector<std::vector<std::string>> CCuadroObra::FilasTipos(const CResultadoObra& r) {
  std::vector<std::vector<std::string>> filas;
  double hormigon = 0, acero = 0, coste = 0;
  std::size_t numero = 0;
  for (const CTipoObra& t : r.tipos) {
    const double n = static_cast<double>(t.miembros.size());
    filas.push_back({t.nombre, std::to_string(t.miembros.size()), Medidas(t.zapata),
                     t.zapata.redoInfe, t.zapata.redoInfeZ, Decimales(n * t.una.hormigon, 3),
                     Decimales(n * t.una.acero, 1), Decimales(n * t.una.coste, 2)});
    hormigon += n * t.una.hormigon;
    acero += n * t.una.acero;
    coste += n * t.una.coste;
    numero += t.miembros.size();
  }
  filas.push_back({"total", std::to_string(numero), "", "", "", Decimales(hormigon, 3),
                   Decimales(acero, 1), Decimales(coste, 2)});
  filas.push_back(
      {"sin agrupar", std::to_string(numero), "", "", "", "", "", Decimales(r.costeAislado, 2)});
  return filas;
}

std::string CCuadroObra::Texto(const std::vector<CPilarObra>& pilares, const CResultadoObra& r) {
  std::string s = std::string(kCabecera) + "\n";
  for (const auto& fila : FilasPilares(pilares, r)) s += LineaCsv(fila, ',');
  s += "\n";
  s += std::string(kCabeceraTipos) + "\n";
  for (const auto& fila : FilasTipos(r)) s += LineaCsv(fila, ',');
  return s;
}

CPlantaDxf CCuadroObra::Planta(const std::vector<CPilarObra>& pilares, const CResultadoObra& r) {
  CPlantaDxf planta;
  planta.AnyadeCapa("ZAPATAS", 1);
  planta.AnyadeCapa("PILASTRAS", 5);
  planta.AnyadeCapa("TIPOS", 3);
  planta.AnyadeCapa("PILARES", 7);
  planta.AnyadeCapa("AVISOS", 30);
  for (std::size_t i = 0; i < r.pilares.size() && i < pilares.size(); ++i) {
    const CPilarObra& p = pilares[i];
    const CZapataObra& z = r.tipos[r.pilares[i].tipo].zapata;
    const double a1 = LeeNumero(p.a_1), b1 = LeeNumero(p.b_1);
    planta.AnyadeRectangulo("ZAPATAS", p.x - z.a / 2.0, p.z - z.b / 2.0, p.x + z.a / 2.0,
                            p.z + z.b / 2.0);
    planta.AnyadeRectangulo("PILASTRAS", p.x - a1 / 2, p.z - b1 / 2, p.x + a1 / 2, p.z + b1 / 2);
    const double altura = std::max(0.05, std::min<double>(z.a, z.b) / 8);
    planta.AnyadeTexto("PILARES", p.nombre, p.x, p.z, std::max(0.05, std::min(a1, b1) / 3));
    planta.AnyadeTexto("TIPOS", r.tipos[r.pilares[i].tipo].nombre, p.x, p.z - z.b / 4.0, altura);
    if (!r.pilares[i].solapes.empty()) {
      planta.AnyadeRectangulo("AVISOS", p.x - z.a / 2.0 - 0.05, p.z - z.b / 2.0 - 0.05,
                              p.x + z.a / 2.0 + 0.05, p.z + z.b / 2.0 + 0.05);
      planta.AnyadeTexto("AVISOS", "zapata combinada", p.x, p.z + z.b / 4.0, altura);
    }
  }
  return planta;
}

bool CCuadroObra::DatosComunes(
    const std::optional<std::string>& datos,
    const std::vector<std::pair<std::string, std::string>>& campos,
    const std::vector<std::pair<const CParametrosDiseno::CDefinicion*, std::string>>& parametros,
    const std::vector<std::pair<std::string, std::string>>& terreno,
    const CCodigoCargas& codigoCargas, CDatosDimension& comun, int& codigo) {
  const auto frmZapata = CreaVentanaMemoria(VentanaZapata());
  const auto frmCargas = CreaVentanaMemoria(VentanaCargas());
  CServiciosMemoria servicios;
  CLogicaZapata logica(*frmZapata, *frmCargas, servicios);
  if (datos) {
    CProyecto proyecto;
    if (!proyecto.Lee(*datos) || !proyecto.SePuedePlantear(*datos, nullptr)) {
      codigo = 4;
      return false;
    }
    proyecto.Aplica(*frmZapata, logica.GetMatHipNMV());
    logica.LetParametros(proyecto.GetParametros());
    logica.LetParametrosTerreno(proyecto.GetParametrosTerreno());
    logica.LetAcciones(proyecto.GetAcciones());
  }
  if (!terreno.empty()) {
    CParametrosTerreno pt = logica.GetParametrosTerreno();
    // A value the parameter refuses has had its message.
    for (const auto& [tag, texto] : terreno)
      if (!pt.Let(tag, texto)) {
        codigo = 2;
        return false;
      }
    logica.LetParametrosTerreno(pt);
  }
  {
    // The code the columns' load cases by type are combined with; their loads are each column's.
    CAccionesTipo acciones = logica.GetAcciones();
    for (const auto& [indice, valor] : codigoCargas.coeficientes) acciones.ajustes[indice] = valor;
    if (codigoCargas.categoriaUso) acciones.categoriaUso = *codigoCargas.categoriaUso;
    if (codigoCargas.nieve) acciones.nieve = *codigoCargas.nieve;
    if (codigoCargas.norma) acciones.norma = *codigoCargas.norma;
    if (!CategoriaValida(acciones.norma, acciones.categoriaUso)) {
      Mensaje(Icono::Error, std::string("categoriaUso ") + acciones.categoriaUso +
                                " no existe en " + NombreNorma(acciones.norma) + " (" +
                                CategoriasNorma(acciones.norma) + ").");
      codigo = 2;
      return false;
    }
    logica.LetAcciones(acciones);
  }
  CParametrosDiseno p = logica.GetParametros();
  for (const auto& [def, texto] : parametros)
    if (!p.Let(*def, texto)) {
      codigo = 2;
      return false;
    }
  logica.LetParametros(p);
  for (const auto& [tag, texto] : campos) LetPorTag(*frmZapata, tag, texto);
  comun = logica.DatosDimension();
  return true;
}

bool CCuadroObra::DatosDeProyecto(const std::string& xml, const std::string& nombre,
                                  CDatosDimension& comun) {
  CProyecto proyecto;
  if (!proyecto.LeeDeTexto(xml, nombre)) return false;
  const auto frmZapata = CreaVentanaMemoria(VentanaZapata());
  const auto frmCargas = CreaVentanaMemoria(VentanaCargas());
  CServiciosMemoria servicios;
  CLogicaZapata logica(*frmZapata, *frmCargas, servicios);
  proyecto.Aplica(*frmZapata, logica.GetMatHipNMV());
  logica.LetParametros(proyecto.GetParametros());
  logica.LetParametrosTerreno(proyecto.GetParametrosTerreno());
  logica.LetAcciones(proyecto.GetAcciones());
  comun = logica.DatosDimension();
  return true;
}

}  // namespace talvero
