// SPDX-License-Identifier: GPL-3.0-or-later
// The report read back as tables.
#include "ui/AnexoInforme.h"

#include <map>
#include <sstream>
#include <string_view>

namespace talvero {
namespace {

// What a value is, by the object it comes in (empty: any) and its tag, both in lower case; each
// '#' of the tag stands for one digit, which $1, $2 in the description repeat in turn (the
// hypothesis, the side). The first that matches tells.
struct CSignificado {
  const char* objeto;
  const char* tag;
  const char* descripcion;
  const char* unidad;
};

const CSignificado kSignificados[] = {
    {"", "a", "largo (x) de la base", "m"},
    {"", "b", "ancho (z) de la base", "m"},
    {"", "h", "canto de la base", "m"},
    {"", "a_1", "largo de la pilastra", "m"},
    {"", "b_1", "ancho de la pilastra", "m"},
    {"", "h_4", "alto de la pilastra", "m"},
    {"", "h_2", "altura del relleno", "m"},
    {"", "rec", "recubrimiento de las barras", "m"},
    {"", "d", "canto útil", "m"},
    {"", "p_#", "N, hipótesis $1", "t"},
    {"", "mm_#", "M, hipótesis $1", "t·m"},
    {"", "v_#", "V, hipótesis $1", "t"},
    {"", "mt_#", "MT (alrededor de x), hipótesis $1", "t·m"},
    {"", "vt_#", "VT (según z), hipótesis $1", "t"},
    {"", "wt", "peso de las tierras", "kN"},
    {"", "wp", "peso de la pilastra", "kN"},
    {"", "wz", "peso de la zapata", "kN"},
    {"", "wtotal", "peso total", "kN"},
    {"", "redoinfe", "armadura inferior", ""},
    {"", "redosupe", "armadura superior", ""},
    {"", "redoinfez", "armadura inferior en z", ""},
    {"resultado-arma", "r##t", "reacción R$1, hipótesis $2", "kN"},
    {"resultado-arma", "t##t", "tracción T$1, hipótesis $2", "kN"},
    {"resultado-arma", "at##t", "área A$1, hipótesis $2", "cm2"},
    {"resultado-arma", "xs_##t", "x de R$1, hipótesis $2", "m"},
    {"resultado-arma", "s_##t", "tensión s$1, hipótesis $2", "kN/m2"},
    {"", "xs_##t", "x de la tensión s$1, hipótesis $2", "m"},
    {"", "s_##t", "tensión s$1, hipótesis $2", "kN/m2"},
    {"", "pcomp#", "área comprimida, hipótesis $1", "%"},
    {"", "cvuelco#", "coef. de vuelco, hipótesis $1", "—"},
    {"", "armainfe", "área por tracción", "cm2"},
    {"", "area18", "0.18 % del área reducida", "cm2"},
    {"", "s_max#t", "tensión máxima en esquina, hipótesis $1", "kN/m2"},
    {"", "s_esq#_#", "tensión en la esquina $2, hipótesis $1", "kN/m2"},
    {"", "s_med#t", "tensión media en contacto, hipótesis $1", "kN/m2"},
    {"", "pcompa#", "área en contacto, hipótesis $1", "%"},
    {"", "cvuelcot#", "coef. de vuelco alrededor de x, hipótesis $1", "—"},
    {"", "h#t", "fuerza horizontal, hipótesis $1", "kN"},
    {"", "rz##t", "reacción R$1 en z, hipótesis $2", "kN"},
    {"", "tz##t", "tracción T$1 en z, hipótesis $2", "kN"},
    {"", "az##t", "área A$1 en z, hipótesis $2", "cm2"},
    {"", "zs_##t", "z de R$1, hipótesis $2", "m"},
    {"", "armainfez", "área por tracción en z", "cm2"},
    {"", "tensionadmisible", "tensión admisible", "kN/m2"},
    {"", "coefborde", "factor de la tensión en el borde", "—"},
    {"", "angulorozamiento", "ángulo de rozamiento base-terreno", "°"},
    {"", "cohesion", "cohesión", "kN/m2"},
    {"", "coefvuelco", "coef. de vuelco exigido", "—"},
    {"", "coefdeslizamiento", "coef. de deslizamiento exigido", "—"},
    {"", "fck", "resistencia del hormigón fck", "N/mm2"},
    {"", "fyk", "límite elástico del acero fyk", "N/mm2"},
    {"unidades", "unidadescargas", "unidades de las cargas en la ventana", ""},
};

struct CTitulo {
  const char* objeto;
  const char* titulo;
};

const CTitulo kTitulos[] = {
    {"Prob-Zapata", "Cargas en la pilastra (sin mayorar)"},
    {"Zapata", "Geometría"},
    {"resultado-Prob-Zapata", "Tensiones sobre el terreno, vuelco y armadura"},
    {"resultado-Zapata", "Pesos y canto útil"},
    {"resultado-Arma", "Bielas y tirantes (cargas mayoradas)"},
    {"Parametros-Diseno", "Parámetros de proyecto"},
    {"resultado-Comprobaciones", "Comprobaciones"},
    {"resultado-Biaxial", "Dos direcciones"},
    {"Unidades", "Unidades"},
};

std::string Minusculas(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The digits `tag` has where `patron` has '#', or false when they differ elsewhere.
bool Encaja(std::string_view patron, std::string_view tag, std::string& cifras) {
  if (patron.size() != tag.size()) return false;
  cifras.clear();
  for (std::size_t i = 0; i < patron.size(); ++i) {
    if (patron[i] == '#' && tag[i] >= '0' && tag[i] <= '9')
      cifras.push_back(tag[i]);
    else if (patron[i] != tag[i])
      return false;
  }
  return true;
}

CFilaAnexo Fila(const std::string& objeto, const std::string& tag, const std::string& valor,
                UnidadesCargas unidades) {
  CFilaAnexo fila{tag, tag, valor == "no-op" ? "no aplica" : valor, ""};
  const std::string o = Minusculas(objeto), t = Minusculas(tag);
  std::string cifras;
  for (const CSignificado& s : kSignificados) {
    if ((*s.objeto != '\0' && o != s.objeto) || !Encaja(s.tag, t, cifras)) continue;
    fila.descripcion.clear();
    for (const char* c = s.descripcion; *c != '\0'; ++c) {
      const std::size_t n = c[1] >= '1' && c[1] <= '9' ? static_cast<std::size_t>(c[1] - '1') : 0;
      if (*c == '$' && c[1] != '\0' && n < cifras.size()) {
        fila.descripcion.push_back(cifras[n]);
        ++c;
      } else {
        fila.descripcion.push_back(*c);
      }
    }
    fila.unidad = s.unidad;
    // The hypotheses' loads, kept in t and t·m, in the window's units.
    if (unidades == UnidadesCargas::KiloNewtons && (fila.unidad == "t" || fila.unidad == "t·m")) {
      fila.valor = TextoDesdeToneladas(fila.valor, unidades);
      fila.unidad = fila.unidad == "t" ? "kN" : "kN·m";
    }
    break;
  }
  return fila;
}

std::string Titulo(const std::string& objeto) {
  for (const CTitulo& t : kTitulos)
    if (objeto == t.objeto) return t.titulo;
  return objeto;
}

bool EsBlanco(const std::string& s) { return s.find_first_not_of(" \t\r") == std::string::npos; }

bool EsNombre(char c, bool primero) {
  const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return primero ? letra || c == '_' : letra || c == '_' || c == '-' || (c >= '0' && c <= '9');
}

// One piece of a report line: an object's start or end, or a value.
struct CPieza {
  enum class Tipo { Abre, Cierra, Valor } tipo;
  std::string nombre, valor;
};

// The pieces of a line in order: "<!-- ... -->" is skipped, "</Nombre>" ends an object,
// "<Nombre" starts one, `tag= "valor"` is a value; anything else is not a piece.
std::vector<CPieza> Piezas(const std::string& linea) {
  std::vector<CPieza> piezas;
  std::size_t i = 0;
  const auto nombre = [&](std::size_t desde) {
    std::size_t fin = desde;
    if (fin < linea.size() && EsNombre(linea[fin], true))
      while (++fin < linea.size() && EsNombre(linea[fin], false)) {
      }
    return fin;
  };
  while (i < linea.size()) {
    if (linea.compare(i, 4, "<!--") == 0) {
      const std::size_t fin = linea.find("-->", i + 4);
      i = fin == std::string::npos ? linea.size() : fin + 3;
    } else if (linea.compare(i, 2, "</") == 0 && nombre(i + 2) > i + 2) {
      const std::size_t fin = nombre(i + 2);
      piezas.push_back({CPieza::Tipo::Cierra, linea.substr(i + 2, fin - i - 2), ""});
      i = fin;
    } else if (linea[i] == '<' && nombre(i + 1) > i + 1) {
      const std::size_t fin = nombre(i + 1);
      piezas.push_back({CPieza::Tipo::Abre, linea.substr(i + 1, fin - i - 1), ""});
      i = fin;
    } else if (EsNombre(linea[i], true) && (i == 0 || !EsNombre(linea[i - 1], false))) {
      const std::size_t fin = nombre(i);
      const std::size_t cierre =
          linea.compare(fin, 3, "= \"") == 0 ? linea.find('"', fin + 3) : std::string::npos;
      if (cierre != std::string::npos) {
        piezas.push_back({CPieza::Tipo::Valor, linea.substr(i, fin - i),
                          linea.substr(fin + 3, cierre - fin - 3)});
        i = cierre + 1;
      } else {
        i = fin;
      }
    } else {
      ++i;
    }
  }
  return piezas;
}

}  // namespace

std::vector<CTablaAnexo> TablasInforme(const std::string& informe, UnidadesCargas unidades) {
  struct CAbierto {
    std::string nombre;
    std::size_t tabla;
  };
  std::vector<CTablaAnexo> tablas;
  std::vector<std::string> objetos;  // the object each table is of
  std::vector<CAbierto> abiertos;
  std::istringstream lineas(informe);
  for (std::string linea; std::getline(lineas, linea);) {
    const std::vector<CPieza> piezas = Piezas(linea);
    const bool algo = !piezas.empty() || linea.find("<!--") != std::string::npos;
    for (const CPieza& p : piezas) {
      if (p.tipo == CPieza::Tipo::Cierra) {
        if (!abiertos.empty()) abiertos.pop_back();
      } else if (p.tipo == CPieza::Tipo::Abre) {
        tablas.push_back({Titulo(p.nombre), {}, {}});
        objetos.push_back(p.nombre);
        abiertos.push_back({p.nombre, tablas.size() - 1});
      } else if (!abiertos.empty()) {
        const std::size_t t = abiertos.back().tabla;
        tablas[t].filas.push_back(Fila(objetos[t], p.nombre, p.valor, unidades));
      }
    }
    // A line of its own words (a line like "  \">" closing a tag's values is no text).
    if (!algo && !EsBlanco(linea) && !abiertos.empty() &&
        linea.find_first_not_of(" \t\r\">") != std::string::npos) {
      std::string nota = linea;
      while (!nota.empty() && (nota.back() == '\r' || nota.back() == ' ')) nota.pop_back();
      tablas[abiertos.back().tabla].notas.push_back(nota.substr(nota.find_first_not_of(' ')));
    }
  }
  // Repeated objects (one per hypothesis) are told apart by their number.
  std::map<std::string, int> cuantas, vistas;
  for (const std::string& o : objetos) ++cuantas[o];
  std::vector<CTablaAnexo> llenas;
  for (std::size_t i = 0; i < tablas.size(); ++i) {
    const int n = ++vistas[objetos[i]];
    if (tablas[i].filas.empty() && tablas[i].notas.empty()) continue;
    if (cuantas[objetos[i]] > 1)
      tablas[i].titulo +=
          (objetos[i] == "resultado-Arma" ? ", hipótesis " : ", ") + std::to_string(n);
    llenas.push_back(std::move(tablas[i]));
  }
  return llenas;
}

}  // namespace talvero
