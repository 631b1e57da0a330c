// SPDX-License-Identifier: GPL-3.0-or-later
// The column table: each header cell named to one kind of column, each cell read as typed.
#include "ui/CTablaPilares.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "footing/Rangos.h"
#include "sheets/Csv.h"
#include "sheets/Ficheros.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Texto.h"
#include "sheets/Verifica.h"
#include "ui/CEntradaNumerica.h"
#include "ui/CLogicaCargas.h"

namespace talvero {
namespace {

// What a header cell names. A load is hypothesis `hipotesis`, component `componente` (1 N, 2 M,
// 3 V, 4 MT, 5 VT) of the loads dialog (t, t·m); a load by type is component `componente` of the
// case of type `tipo` (kN, kN·m).
enum class Clase { Pilar, X, Z, A1, B1, H4, Carga, CargaTipo };

struct CColumna {
  Clase clase = Clase::Pilar;
  int hipotesis = 0, componente = 0;
  TipoAccion tipo = TipoAccion::G;
  std::string nombre;  // as the header writes it
};

constexpr const char* kFijas[] = {"pilar", "x", "z", "a_1", "b_1", "h_4"};
constexpr Clase kClasesFijas[] = {Clase::Pilar, Clase::X,  Clase::Z,
                                  Clase::A1,    Clase::B1, Clase::H4};

// The load prefixes with their component, in the order a table is written.
struct CPrefijo {
  const char* prefijo;
  int componente;
};
constexpr CPrefijo kPrefijos[] = {{"P_", 1}, {"MM_", 2}, {"V_", 3}, {"MT_", 4}, {"VT_", 5}};

std::optional<CColumna> Clasifica(const std::string& cabecera) {
  CColumna c;
  c.nombre = cabecera;
  for (std::size_t k = 0; k < std::size(kFijas); ++k)
    if (IgualesSinCaso(cabecera, kFijas[k])) {
      c.clase = kClasesFijas[k];
      return c;
    }
  for (const CPrefijo& p : kPrefijos)
    for (int n = 1; n <= 3; ++n)
      if (IgualesSinCaso(cabecera, p.prefijo + std::to_string(n))) {
        c.clase = Clase::Carga;
        c.hipotesis = n;
        c.componente = p.componente;
        return c;
      }
  if (const auto carga = LeeTagCargaTipo(cabecera)) {
    c.clase = Clase::CargaTipo;
    c.componente = static_cast<int>(carga->first) + 1;
    c.tipo = carga->second;
    return c;
  }
  return std::nullopt;
}

// Whether the column holds the loads as typed in `clase`'s mode.
bool EsCarga(Clase clase) { return clase == Clase::Carga || clase == Clase::CargaTipo; }

ComponenteCarga Componente(const CColumna& c) {
  return static_cast<ComponenteCarga>(c.componente - 1);
}

bool EnBlanco(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

bool CTablaPilares::Lee(std::string_view texto, const std::string& nombre,
                        std::vector<CPilarObra>& pilares) {
  const auto falla = [&nombre](const std::string& donde, const std::string& que) {
    Mensaje(Icono::Error, nombre + ", " + donde + ": " + que + ".");
    return false;
  };
  CTablaCsv tabla;
  std::string error;
  if (!LeeCsv(texto, tabla, error)) {
    Mensaje(Icono::Error, nombre + ", " + error + ".");
    return false;
  }
  if (tabla.filas.empty()) return falla("fila 1", "falta la fila de cabecera");
  const std::string fila1 = "fila " + std::to_string(tabla.lineas[0]);
  std::vector<CColumna> columnas;
  for (const std::string& cabecera : tabla.filas[0]) {
    const std::optional<CColumna> c = Clasifica(cabecera);
    if (!c)
      return falla(fila1 + ", columna " + (cabecera.empty() ? "(vacía)" : cabecera),
                   "columna desconocida (se admiten pilar, x, z, a_1, b_1, h_4 y las cargas P_n, "
                   "MM_n, V_n, MT_n y VT_n de las hipótesis n = 1, 2, 3, en t y t·m, o las "
                   "cargas por tipo {P,MM,V,MT,VT}_{G,Q,S,W1..W4,E1,E2}, en kN y kN·m)");
    for (const CColumna& otra : columnas)
      if (otra.clase == c->clase && otra.hipotesis == c->hipotesis &&
          otra.componente == c->componente && otra.tipo == c->tipo)
        return falla(fila1 + ", columna " + cabecera, "columna repetida");
    columnas.push_back(*c);
  }
  // One way of giving the loads per table: the direct hypotheses or the load cases by type.
  {
    const auto primera = [&columnas](Clase clase) {
      return std::find_if(columnas.begin(), columnas.end(),
                          [clase](const CColumna& c) { return c.clase == clase; });
    };
    const auto directa = primera(Clase::Carga), porTipo = primera(Clase::CargaTipo);
    if (directa != columnas.end() && porTipo != columnas.end())
      return falla(fila1 + ", columnas " + directa->nombre + " y " + porTipo->nombre,
                   "una tabla lleva las cargas de las hipótesis directas (P_n..., en t y t·m) o "
                   "las cargas por tipo (P_G..., en kN y kN·m), no las dos");
  }
  for (std::size_t k = 0; k < 5; ++k) {
    bool hay = false;
    for (const CColumna& c : columnas) hay = hay || c.clase == kClasesFijas[k];
    if (!hay) return falla(fila1, std::string("falta la columna ") + kFijas[k]);
  }
  if (tabla.filas.size() < 2) return falla(fila1, "la tabla no tiene ningún pilar");
  if (tabla.filas.size() - 1 > kMaxPilares)
    return falla("fila " + std::to_string(tabla.lineas[kMaxPilares + 1]),
                 "la tabla tiene más de " + std::to_string(kMaxPilares) + " pilares");

  std::vector<CPilarObra> leidos;
  std::map<std::string, int> filaDe;  // line of each name, in lower case
  for (std::size_t f = 1; f < tabla.filas.size(); ++f) {
    const std::vector<std::string>& celdas = tabla.filas[f];
    const std::string fila = "fila " + std::to_string(tabla.lineas[f]);
    if (celdas.size() != columnas.size())
      return falla(fila, "tiene " + std::to_string(celdas.size()) + " valores y la cabecera " +
                             std::to_string(columnas.size()) + " columnas");
    CPilarObra p;
    for (std::size_t k = 0; k < columnas.size(); ++k) {
      const CColumna& c = columnas[k];
      const std::string& celda = celdas[k];
      const std::string donde = fila + ", columna " + c.nombre;
      if (c.clase == Clase::Pilar) {
        if (EnBlanco(celda)) return falla(donde, "falta el nombre del pilar");
        const auto [sitio, nuevo] = filaDe.emplace(Minusculas(celda), tabla.lineas[f]);
        if (!nuevo)
          return falla(
              donde, "el pilar " + celda + " ya está en la fila " + std::to_string(sitio->second));
        p.nombre = celda;
        continue;
      }
      if (EnBlanco(celda)) {
        if (EsCarga(c.clase) || c.clase == Clase::H4) continue;
        return falla(donde, "falta el valor");
      }
      const std::optional<double> numero = LeeNumeroEstricto(celda);
      if (!numero) return falla(donde, "el texto \"" + celda + "\" no es un número");
      if (c.clase == Clase::Carga) {
        // The range the command line and the project give a hypothesis's load in t.
        const CRango& rango = RangoCarga(c.componente);
        if (!EnRango(rango, *numero))
          return falla(donde, "valor fuera de rango (" + TextoRango(rango) + ")");
        const std::optional<float> v =
            CLogicaCargas::Almacenado(TextoGeneral(*numero), c.componente);
        if (!v) return falla(donde, "valor fuera de rango");
        p.matHipNMV(c.hipotesis, c.componente) = *v;
        continue;
      }
      if (c.clase == Clase::CargaTipo) {
        const CRango& rango = RangoCargaKN(c.componente);
        if (!EnRango(rango, *numero))
          return falla(donde, "valor fuera de rango (" + TextoRango(rango) + ")");
        p.casos[Indice(c.tipo)][Componente(c)] = *numero + 0.0;  // + 0 keeps -0 out
        continue;
      }
      if (!(std::fabs(*numero) <= std::numeric_limits<float>::max()))
        return falla(donde, "valor fuera de rango");
      const std::string punto = CEntradaNumerica::FormaPunto(celda).value_or(celda);
      switch (c.clase) {
        case Clase::X:
          p.x = *numero;
          break;
        case Clase::Z:
          p.z = *numero;
          break;
        case Clase::A1:
          p.a_1 = punto;
          break;
        case Clase::B1:
          p.b_1 = punto;
          break;
        default:
          p.h_4 = punto;
          break;
      }
    }
    leidos.push_back(std::move(p));
  }
  pilares = std::move(leidos);
  return true;
}

bool CTablaPilares::Abre(const std::string& fichero, std::vector<CPilarObra>& pilares) {
  std::string razon;
  const std::optional<std::string> texto = LeeFichero(fichero, razon);
  if (!texto) {
    Mensaje(Icono::Error, "No se puede leer " + fichero + ": " + razon + ".");
    return false;
  }
  return Lee(*texto, fichero, pilares);
}

std::vector<std::string> CTablaPilares::Cabecera(const std::vector<CPilarObra>& pilares) {
  std::vector<std::string> c(std::begin(kFijas), std::end(kFijas));
  const bool porTipo =
      std::any_of(pilares.begin(), pilares.end(), [](const CPilarObra& p) { return p.HayCasos(); });
  if (!porTipo) {
    for (int n = 1; n <= 3; ++n)
      for (const CPrefijo& p : kPrefijos) c.push_back(p.prefijo + std::to_string(n));
    return c;
  }
  // Every component of each type some column loads, types in their order.
  for (TipoAccion tipo : kTiposAccion) {
    const bool usado = std::any_of(pilares.begin(), pilares.end(), [tipo](const CPilarObra& p) {
      return !p.casos[Indice(tipo)].EsNulo();
    });
    if (!usado) continue;
    for (std::size_t k = 0; k < kNumComponentes; ++k)
      c.push_back(TagCargaTipo(static_cast<ComponenteCarga>(k), tipo));
  }
  return c;
}

std::vector<std::string> CTablaPilares::Celdas(const CPilarObra& p,
                                               const std::vector<std::string>& cabecera) {
  std::vector<std::string> celdas;
  for (const std::string& nombre : cabecera) {
    const std::optional<CColumna> c = Clasifica(nombre);
    VERIFICA(c.has_value(), "una cabecera de la tabla de pilares que no es de ninguna columna");
    switch (c->clase) {
      case Clase::Pilar:
        celdas.push_back(p.nombre);
        break;
      case Clase::X:
        celdas.push_back(TextoGeneral(p.x));
        break;
      case Clase::Z:
        celdas.push_back(TextoGeneral(p.z));
        break;
      case Clase::A1:
        celdas.push_back(p.a_1);
        break;
      case Clase::B1:
        celdas.push_back(p.b_1);
        break;
      case Clase::H4:
        celdas.push_back(p.h_4);
        break;
      case Clase::Carga:
        celdas.push_back(
            c->componente <= p.matHipNMV.Fin2()
                ? CLogicaCargas::Tecleado(p.matHipNMV(c->hipotesis, c->componente), c->componente)
                : "0");
        break;
      case Clase::CargaTipo:
        celdas.push_back(TextoGeneral(p.casos[Indice(c->tipo)][Componente(*c)]));
        break;
    }
  }
  return celdas;
}

std::string CTablaPilares::Texto(const std::vector<CPilarObra>& pilares, char separador) {
  const std::vector<std::string> cabecera = Cabecera(pilares);
  std::string s = LineaCsv(cabecera, separador);
  for (const CPilarObra& p : pilares) s += LineaCsv(Celdas(p, cabecera), separador);
  return s;
}

}  // namespace talvero
