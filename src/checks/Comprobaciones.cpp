// SPDX-License-Identifier: GPL-3.0-or-later
// Bearing, stability, bottom-bar and flexible-footing rules of a footing (EHE-08, CTE DB SE-C,
// EN 1997-1, EN 1992-1-1).
#include "checks/Comprobaciones.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "checks/CEntradaComprobaciones.h"
#include "checks/LineaArmado.h"
#include "footing/CProbZap.h"
#include "footing/CZapata.h"
#include "sheets/Verifica.h"

namespace talvero {

namespace {

using Estado = EstadoComprobacion;
using Id = IdComprobacion;

constexpr double kSeparacionMaxima = 300;  // mm between bar axes, EHE-08 art. 58.8.2
constexpr double kBetaPatilla = 0.7;       // EHE-08 art. 69.5.1.1, table 69.5.1.1
// Partial factors of concrete and steel, persistent situation (EN 1992-1-1 2.4.2.4; Código
// Estructural anejo 19, 2.4.2.4; EHE-08 art. 15.3), alpha_cc = alpha_ct = 1.
constexpr double kGammaC = 1.5;
constexpr double kGammaS = 1.15;
// Least edge depth of a reinforced footing on the ground, m (EHE-08 art. 58.8.1).
constexpr double kCantoBordeMinimo = 0.25;

std::string Num(double v) { return TextoNumeroComprobacion(v); }

// A check's sentence, and a sentence formed only when it is read (FormaTextosComprobaciones).
void PonTexto(CComprobacion& c, const char* texto) {
  if (FormaTextosComprobaciones()) c.texto = texto;
}

template <typename FTexto>
void FormaTexto(CComprobacion& c, FTexto forma) {
  if (FormaTextosComprobaciones()) c.texto = forma();
}

// A new row at the end of `lista`, formed in place.
CComprobacion& Anyade(std::vector<CComprobacion>& lista, Id id, int hipotesis, const char* regla) {
  CComprobacion& c = lista.emplace_back();
  c.id = id;
  c.hipotesis = hipotesis;
  c.regla = regla;
  return c;
}

CComprobacion Nueva(Id id, int hipotesis, const char* regla) {
  CComprobacion c;
  c.id = id;
  c.hipotesis = hipotesis;
  c.regla = regla;
  return c;
}

// value <= limit (or >= with `minimo`), boundaries inclusive at the printed precision. The failing
// sentence is only formed when it is needed: the cycle runs the checks every time.
template <typename FTexto>
bool Juzga(CComprobacion& c, double valor, double limite, bool minimo, const char* siCumple,
           FTexto siNo) {
  c.valor = valor;
  c.limite = limite;
  c.minimo = minimo;
  const bool cumple = CumpleLimite(valor, limite, minimo);
  c.estado = cumple ? Estado::Cumple : Estado::NoCumple;
  if (cumple)
    PonTexto(c, siCumple);
  else
    FormaTexto(c, siNo);
  return cumple;
}

void SinEquilibrio(CComprobacion& c) {
  c.estado = Estado::NoCumple;
  FormaTexto(c,
             [&] { return "Sin equilibrio en la hipótesis " + std::to_string(c.hipotesis) + "."; });
}

std::string Sn(int n) { return std::to_string(n); }

// m of EHE-08 table 69.5.1.2.a for the concrete and steel given (the grade at or below fck).
double CoeficienteM(double fck, double fyk) {
  static constexpr double kFck[] = {25, 30, 35, 40, 45, 50};
  static constexpr double kB400[] = {1.2, 1.0, 0.9, 0.8, 0.7, 0.7};
  static constexpr double kB500[] = {1.5, 1.3, 1.2, 1.1, 1.0, 1.0};
  int i = 0;
  while (i + 1 < 6 && fck >= kFck[i + 1]) ++i;
  return fyk > 400 ? kB500[i] : kB400[i];
}

// The bars' anchorage from the nearest strut node to their end at the cover (shortest length
// `disponible`, mm, negative when no tie pulls), straight or with a hook (EHE-08 58.4.1.1, 69.5.1).
void JuzgaAnclaje(CComprobacion& anclaje, double disponible, double phi, double requerida,
                  double dispuesta, const CParametrosDiseno& p, const char* sinTiro,
                  const char* recto, const char* conPatilla) {
  if (disponible < 0) {
    PonTexto(anclaje, sinTiro);
    return;
  }
  const double lb = std::max(CoeficienteM(p.fck, p.fyk) * phi * phi, p.fyk / 20.0 * phi);
  const double reduccion = dispuesta > 0 ? std::min(1.0, requerida / dispuesta) : 1.0;
  const double minimo = std::max({10 * phi, 150.0, lb / 3});
  const double recta = std::max(lb * reduccion, minimo);
  const double patilla = std::max(kBetaPatilla * lb * reduccion, minimo);
  if (disponible >= recta) {
    Juzga(anclaje, disponible, recta, true, recto, [&] { return std::string(""); });
  } else {
    Juzga(anclaje, disponible, patilla, true, conPatilla, [&] {
      return std::string("Longitud de anclaje insuficiente, " + Num(disponible) +
                         " mm, incluso con patilla (" + Num(patilla) + " mm).");
    });
  }
}

// Shortest length from a pulling tie's strut node (at `nodo` from the centre) to the bar end at
// the cover of a base `largo` long, mm; negative when no tie pulls.
double AnclajeDisponible(double disponible, bool tira, double nodo, double largo, double recub) {
  if (!tira) return disponible;
  const double l = (largo / 2 - recub - std::fabs(nodo)) * 1000;
  return disponible < 0 ? l : std::min(disponible, l);
}

// The straight length a flexible footing's bars find from the section a depth d beyond the
// bending reference section (0.15 of the pedestal inside its face) towards the edge, to their end
// at the cover, mm: the tensile force of the bending there must be anchored (EHE-08 art.
// 58.4.2.1.1; EN 1992-1-1 9.8.2.2, whose force R z_e / z_i reaches the edge side of the section
// shifted by d).
double AnclajeFlexion(double largo, double pedestal, double d, double recub) {
  return (largo / 2 - recub - (pedestal / 2 - 0.15 * pedestal + d)) * 1000;
}

constexpr const char* kReglaAnclajeFlexion =
    "EHE-08 art. 58.4.2.1.1 y 69.5.1; EN 1992-1-1 9.8.2.2; Código Estructural anejo 19, 9.8.2.2";

// The sentences of the bar rules of one line; `en` names the line after "barras" in the failing
// ones ("" along x, " en z" across z).
struct CTextosBarras {
  const char* en;
  const char* diametroCumple;
  const char* unaBarraReparte;
  const char* unaBarraSeparacion;
  const char* separacionCumple;
  const char* libreCumple;
};

constexpr CTextosBarras kTextosBarras = {
    "",
    "El diámetro de las barras no es menor que 12 mm.",
    "Una sola barra no reparte la armadura en el ancho.",
    "Una sola barra: no hay separación entre barras.",
    "La separación entre barras no supera 300 mm.",
    "La distancia libre entre barras es suficiente.",
};
constexpr CTextosBarras kTextosBarrasZ = {
    " en z",
    "El diámetro de las barras en z no es menor que 12 mm.",
    "Una sola barra no reparte la armadura en z en el largo.",
    "Una sola barra en z: no hay separación entre barras.",
    "La separación entre barras en z no supera 300 mm.",
    "La distancia libre entre barras en z es suficiente.",
};

// Least diameter and largest spacing of footing bars (EHE-08 58.8.2) and least clear spacing
// (EHE-08 69.4.1) of `numBarras` bars of `phi` mm whose axes run over `tramo` mm.
void JuzgaBarras(CComprobacion& diam, CComprobacion& sepMax, CComprobacion& sepMin, int numBarras,
                 double phi, double tramo, const CTextosBarras& t) {
  Juzga(diam, phi, kDiametroMinimoZapata, true, t.diametroCumple,
        [&] { return std::string("El diámetro de las barras") + t.en + " es menor que 12 mm."; });
  if (numBarras < 2) {
    sepMax.valor = tramo;
    sepMax.limite = kSeparacionMaxima;
    sepMax.estado = Estado::NoCumple;
    PonTexto(sepMax, t.unaBarraReparte);
    PonTexto(sepMin, t.unaBarraSeparacion);
    return;
  }
  const double ejes = tramo / (numBarras - 1);
  Juzga(sepMax, ejes, kSeparacionMaxima, false, t.separacionCumple, [&] {
    return std::string("La separación entre barras") + t.en + ", " + Num(ejes) +
           " mm, supera 300 mm.";
  });
  // The rule the chooser and sizing offer bars by (CabenBarras).
  const double libre = SeparacionLibre(numBarras, phi, tramo);
  const double minima = SeparacionLibreMinima(phi);
  Juzga(sepMin, libre, minima, true, t.libreCumple, [&] {
    return std::string("La distancia libre entre barras") + t.en + ", " + Num(libre) +
           " mm, es menor que " + Num(minima) + " mm.";
  });
}

// What tells the overturning about one axis from the other.
struct CEjeVuelco {
  Id id;
  const char* regla;
  const char* sinMomento;
  const char* cumple;
  const char* eje;    // "" or " alrededor de x", after "al vuelco" in the failing sentence
  const char* campo;  // the result field marked when it fails, without the hypothesis
};

// Overturning of hypothesis n: half the side times N over the moment about that axis.
void Vuelco(std::vector<CComprobacion>& lista, const CEjeVuelco& eje, int n, bool equilibrio,
            double lado, double N, double momento, const CParametrosDiseno& p) {
  CComprobacion& c = Anyade(lista, eje.id, n, eje.regla);
  c.minimo = true;
  if (!equilibrio) {
    SinEquilibrio(c);
  } else if (momento == 0) {
    PonTexto(c, eje.sinMomento);
    c.limite = p.coefVuelco;
  } else {
    const double coef = std::fabs(lado * N / 2 / momento);
    Juzga(c, coef, p.coefVuelco, true, eje.cumple, [&] {
      return std::string("El coeficiente de seguridad al vuelco") + eje.eje + ", " + Num(coef) +
             ", es menor que " + Num(p.coefVuelco) + ".";
    });
    if (c.estado == Estado::NoCumple && FormaTextosComprobaciones()) c.campos = {eje.campo + Sn(n)};
  }
}

// The bottom area across z the bars must give (cm2): the minimum ratio's over the reduced section
// a x 0.85 h (the other width), or more when the ties across z (rigid, `flexible` null) or the
// bending about x of a flexible footing ask more.
double AreaInferiorZPedida(const CEntradaComprobaciones& e, const CDisenoFlexible* flexible) {
  double requerida = AreaMinimaInferior(e.a, e.h);
  if (flexible == nullptr) {
    for (const auto& hip : e.hipotesis)
      if (hip.equilibrio) requerida = std::max(requerida, hip.armaInfeZ);
  } else {
    for (const auto& r : *flexible)
      if (r) requerida = std::max(requerida, r->z.areaRequerida);
  }
  return requerida;
}

// Overturning about x per hypothesis and the bottom bars across z, for a footing with loads about
// x or bars across z.
void SegundaDireccion(std::vector<CComprobacion>& lista, const CEntradaComprobaciones& e,
                      const CParametrosDiseno& p, const CDisenoFlexible* flexible) {
  for (int n = 1; n <= 3; ++n) {
    const auto& hip = e.hipotesis[n - 1];
    Vuelco(lista,
           {Id::VuelcoX, "CTE DB SE-C art. 4.3.3, tabla 2.1; EN 1997-1 2.4.7.2 (eje x)",
            "Sin momento alrededor de x: no hay vuelco que comprobar.",
            "El coeficiente de seguridad al vuelco alrededor de x es suficiente.",
            " alrededor de x", "cVuelcoT"},
           n, hip.equilibrio, e.b, hip.N, hip.Mx, p);
  }
  const double requerida = AreaInferiorZPedida(e, flexible);
  CComprobacion& area =
      Anyade(lista, Id::ArmaduraInferiorZ, 0,
             flexible == nullptr ? "EHE-08 art. 58.4.1.1 (bielas y tirantes) y art. 42.3.5 (0,18 %)"
                                 : "EHE-08 art. 58.4.2.1.1 (flexión) y art. 42.3.5 (0,18 %)");
  area.minimo = true;
  if (e.numBarrasZ <= 0) {
    area.valor = 0;
    area.limite = requerida;
    area.estado = Estado::NoCumple;
    PonTexto(area, "Falta la armadura inferior en z.");
  } else {
    const double dispuesta = AreaBarras(e.numBarrasZ, e.diametroZ);
    Juzga(area, dispuesta, requerida, true, "La armadura inferior en z cubre el área necesaria.",
          [&] {
            return std::string("La armadura inferior en z, " + Num(dispuesta) +
                               " cm2, no llega a " + Num(requerida) + " cm2.");
          });
  }
  if (e.numBarrasZ <= 0) return;
  // The bar rules of the line across z, whose axes run between the covers along a.
  const double phi = e.diametroZ;
  CComprobacion diam = Nueva(Id::DiametroMinimoZ, 0, "EHE-08 art. 58.8.2");
  diam.minimo = true;
  const double largo = (e.a - 2 * e.recub) * 1000;
  CComprobacion sepMax = Nueva(Id::SeparacionMaximaZ, 0, "EHE-08 art. 58.8.2");
  CComprobacion sepMin =
      Nueva(Id::SeparacionMinimaZ, 0,
            "EHE-08 art. 69.4.1; EN 1992-1-1 8.2(2); Código Estructural anejo 19, 8.2(2)");
  sepMin.minimo = true;
  JuzgaBarras(diam, sepMax, sepMin, e.numBarrasZ, phi, largo, kTextosBarrasZ);
  lista.push_back(std::move(diam));
  lista.push_back(std::move(sepMax));
  lista.push_back(std::move(sepMin));
  // The ties across z run along the width b; a flexible footing's bars are anchored from the
  // bending section, on the upper layer's depth.
  double disponible = -1;
  if (flexible != nullptr) {
    disponible = AnclajeFlexion(e.b, e.b_1, e.d - std::min(e.diametro / 1000, e.d / 2), e.recub);
  } else {
    for (const auto& hip : e.hipotesis) {
      if (!hip.equilibrio) continue;
      disponible = AnclajeDisponible(disponible, hip.tiraZ1, hip.zNodo1, e.b, e.recub);
      disponible = AnclajeDisponible(disponible, hip.tiraZ2, hip.zNodo2, e.b, e.recub);
    }
  }
  CComprobacion anclaje =
      Nueva(Id::AnclajeZ, 0,
            flexible == nullptr ? "EHE-08 art. 58.4.1.1 y 69.5.1" : kReglaAnclajeFlexion);
  anclaje.minimo = true;
  const double dispuesta = AreaBarras(e.numBarrasZ, phi);
  JuzgaAnclaje(anclaje, disponible, phi, requerida, dispuesta, p,
               "Ninguna hipótesis en equilibrio tracciona la armadura inferior en z.",
               flexible == nullptr
                   ? "Anclaje recto suficiente en z desde el nudo de la biela."
                   : "Anclaje recto suficiente en z desde un canto útil más allá de la sección "
                     "de referencia.",
               "El anclaje recto no basta en z: las barras terminan en patilla.");
  lista.push_back(std::move(anclaje));
}

void PorHipotesis(std::vector<CComprobacion>& lista, const CEntradaComprobaciones& e,
                  const CParametrosDiseno& p, const CDisenoFlexible* flexible) {
  for (int n = 1; n <= 3; ++n) {
    const auto& hip = e.hipotesis[n - 1];
    CComprobacion& c = Anyade(lista, Id::Equilibrio, n, "CTE DB SE-C art. 4.3.1; EN 1997-1 6.5.4");
    if (hip.equilibrio) {
      c.estado = Estado::Cumple;
      PonTexto(c, "La zapata apoya sobre el terreno con la resultante dentro de la base.");
    } else {
      c.estado = Estado::NoCumple;
      PonTexto(c, "No hay equilibrio: la resultante cae fuera de la base (vuelca).");
      if (FormaTextosComprobaciones()) c.campos = {"cVuelco" + Sn(n)};
    }
  }
  for (int n = 1; n <= 3; ++n) {
    const auto& hip = e.hipotesis[n - 1];
    CComprobacion& c =
        Anyade(lista, Id::TensionBorde, n, "CTE DB SE-C art. 4.3.2 (tensión en el borde)");
    if (!hip.equilibrio) {
      SinEquilibrio(c);
    } else {
      const double limite = static_cast<double>(p.coefBorde) * p.tensionAdmisible;
      // Under moments about both axes the peak is at a corner.
      const double maxima = hip.biaxial ? hip.sigmaMax : std::max(hip.sigma1, hip.sigma2);
      Juzga(c, maxima, limite, false, "La tensión máxima en el borde no supera la admitida.", [&] {
        return std::string("La tensión en el borde, " + Num(maxima) + " kN/m2, supera " +
                           Num(limite) + " kN/m2.");
      });
      if (c.estado == Estado::NoCumple && FormaTextosComprobaciones()) {
        if (hip.biaxial) {
          c.campos.push_back("s_max" + Sn(n) + "t");
        } else {
          if (hip.sigma1 > limite) c.campos.push_back("s_1" + Sn(n) + "t");
          if (hip.sigma2 > limite) c.campos.push_back("s_2" + Sn(n) + "t");
        }
      }
    }
  }
  for (int n = 1; n <= 3; ++n) {
    const auto& hip = e.hipotesis[n - 1];
    CComprobacion& c = Anyade(lista, Id::TensionMedia, n, "CTE DB SE-C art. 4.3.2 (tensión media)");
    const double comprimida = hip.biaxial ? hip.areaContacto : e.b * (hip.x2 - hip.x1);
    if (!hip.equilibrio || comprimida <= 0) {
      SinEquilibrio(c);
    } else {
      // The load over the area in contact, whatever its shape.
      const double media = hip.biaxial ? hip.sigmaMedia : std::fabs(hip.N) / comprimida;
      Juzga(c, media, p.tensionAdmisible, false, "La tensión media no supera la admisible.", [&] {
        return std::string("La tensión media, " + Num(media) + " kN/m2, supera la admisible de " +
                           Num(p.tensionAdmisible) + " kN/m2.");
      });
    }
  }
  for (int n = 1; n <= 3; ++n) {
    const auto& hip = e.hipotesis[n - 1];
    Vuelco(lista,
           {Id::Vuelco, "CTE DB SE-C art. 4.3.3, tabla 2.1; EN 1997-1 2.4.7.2",
            "Sin momento en la base: no hay vuelco que comprobar.",
            "El coeficiente de seguridad al vuelco es suficiente.", "", "cVuelco"},
           n, hip.equilibrio, e.a, hip.N, hip.M, p);
  }
  const double rozamiento = std::tan(2.0 / 3.0 * p.anguloRozamiento * std::numbers::pi / 180.0);
  for (int n = 1; n <= 3; ++n) {
    const auto& hip = e.hipotesis[n - 1];
    CComprobacion& c =
        Anyade(lista, Id::Deslizamiento, n, "CTE DB SE-C art. 4.3.3, tabla 2.1; EN 1997-1 6.5.3");
    c.minimo = true;
    if (!hip.equilibrio) {
      SinEquilibrio(c);
    } else if (hip.V == 0 && hip.Vz == 0) {
      PonTexto(c, "Sin carga horizontal: no hay deslizamiento que comprobar.");
      c.limite = p.coefDeslizamiento;
    } else {
      const double area = hip.biaxial ? hip.areaContacto : e.b * std::max(0.0, hip.x2 - hip.x1);
      const double resistente = std::fabs(hip.N) * rozamiento + p.cohesion * area;
      // The resultant of the loads along x and z slides the base.
      const double coef = resistente / std::hypot(hip.V, hip.Vz);
      Juzga(c, coef, p.coefDeslizamiento, true,
            "El coeficiente de seguridad al deslizamiento es suficiente.", [&] {
              return std::string("El coeficiente de seguridad al deslizamiento, " + Num(coef) +
                                 ", es menor que " + Num(p.coefDeslizamiento) + ".");
            });
    }
  }
  // An isolated footing needs bottom bars both ways: the second direction is always checked.
  SegundaDireccion(lista, e, p, flexible);
}

double AreaDispuesta(const CEntradaComprobaciones& e) {
  return AreaBarras(e.numBarras, e.diametro);
}

// The bottom area along x the bars must give (cm2): the minimum ratio's, or more when the ties
// (rigid, `flexible` null) or the bending of a flexible footing ask more.
double AreaInferiorPedida(const CEntradaComprobaciones& e, const CDisenoFlexible* flexible) {
  double requerida = e.area18;
  if (flexible == nullptr) {
    for (const auto& hip : e.hipotesis)
      if (hip.equilibrio) requerida = std::max(requerida, hip.armaInfe);
  } else {
    for (const auto& r : *flexible)
      if (r) requerida = std::max(requerida, r->areaInferiorRequerida);
  }
  return requerida;
}

// `flexible` null for a rigid footing.
void DeArmado(std::vector<CComprobacion>& lista, const CEntradaComprobaciones& e,
              const CParametrosDiseno& p, const CDisenoFlexible* flexible) {
  const double requerida = AreaInferiorPedida(e, flexible);
  const bool hayBarras = e.numBarras > 0;
  const double phi = e.diametro;
  const double dispuesta = AreaDispuesta(e);

  CComprobacion& area =
      Anyade(lista, Id::ArmaduraInferior, 0,
             flexible == nullptr ? "EHE-08 art. 58.4.1.1 (bielas y tirantes) y art. 42.3.5 (0,18 %)"
                                 : "EHE-08 art. 58.4.2.1.1 (flexión) y art. 42.3.5 (0,18 %)");
  area.minimo = true;
  if (!hayBarras) {
    area.valor = 0;
    area.limite = requerida;
    area.estado = Estado::NoCumple;
    PonTexto(area, "sin armadura inferior");
  } else {
    Juzga(area, dispuesta, requerida, true, "La armadura inferior cubre el área necesaria.", [&] {
      return std::string("La armadura inferior, " + Num(dispuesta) + " cm2, no llega a " +
                         Num(requerida) + " cm2.");
    });
  }

  CComprobacion diam = Nueva(Id::DiametroMinimo, 0, "EHE-08 art. 58.8.2");
  diam.minimo = true;
  CComprobacion sepMax = Nueva(Id::SeparacionMaxima, 0, "EHE-08 art. 58.8.2");
  CComprobacion sepMin =
      Nueva(Id::SeparacionMinima, 0,
            "EHE-08 art. 69.4.1; EN 1992-1-1 8.2(2); Código Estructural anejo 19, 8.2(2)");
  sepMin.minimo = true;
  CComprobacion anclaje = Nueva(
      Id::Anclaje, 0, flexible == nullptr ? "EHE-08 art. 58.4.1.1 y 69.5.1" : kReglaAnclajeFlexion);
  anclaje.minimo = true;
  if (!hayBarras) {
    for (CComprobacion* c : {&diam, &sepMax, &sepMin, &anclaje})
      PonTexto(*c, "Sin armadura inferior.");
    for (CComprobacion* c : {&diam, &sepMax, &sepMin, &anclaje}) lista.push_back(std::move(*c));
    return;
  }
  // The bar axes run between the covers across the width b.
  JuzgaBarras(diam, sepMax, sepMin, e.numBarras, phi, (e.b - 2 * e.recub) * 1000, kTextosBarras);

  // The tie is anchored from its strut node to the bar's end at the cover (EHE-08 58.4.1.1); a
  // flexible footing's bars from the bending section.
  double disponible = -1;
  if (flexible != nullptr) {
    disponible = AnclajeFlexion(e.a, e.a_1, e.d, e.recub);
  } else {
    for (const auto& hip : e.hipotesis) {
      if (!hip.equilibrio) continue;
      disponible = AnclajeDisponible(disponible, hip.tira1, hip.xNodo1, e.a, e.recub);
      disponible = AnclajeDisponible(disponible, hip.tira2, hip.xNodo2, e.a, e.recub);
    }
  }
  JuzgaAnclaje(anclaje, disponible, phi, requerida, dispuesta, p,
               "Ninguna hipótesis en equilibrio tracciona la armadura inferior.",
               flexible == nullptr ? "Anclaje recto suficiente desde el nudo de la biela."
                                   : "Anclaje recto suficiente desde un canto útil más allá de "
                                     "la sección de referencia.",
               "El anclaje recto no basta: las barras terminan en patilla.");
  for (CComprobacion* c : {&diam, &sepMax, &sepMin, &anclaje}) lista.push_back(std::move(*c));
}

// The five checks of every hypothesis of a flexible footing, failing where the factored loads
// find no equilibrium.
void DeFlexion(std::vector<CComprobacion>& lista, const CEntradaComprobaciones& e,
               const CParametrosDiseno& p, const CDisenoFlexible& flexible) {
  for (int n = 1; n <= 3; ++n) {
    const auto& r = flexible[n - 1];
    if (r) {
      for (CComprobacion& c : CZapataFlexible(DatosFlexible(e, n, p)).Comprobaciones(*r, n))
        lista.push_back(std::move(c));
      continue;
    }
    for (const Id id : kComprobacionesFlexion) {
      CComprobacion& c = Anyade(lista, id, n, "EHE-08 art. 58.4.2; EN 1992-1-1 6.1, 6.2.2 y 6.4");
      c.estado = Estado::NoCumple;
      FormaTexto(c, [&] {
        return "Sin equilibrio con las cargas mayoradas en la hipótesis " + Sn(n) + ".";
      });
    }
  }
}

// Compression anchorage length of a straight bar of phi mm at sigma_sd = ratio x f_yd, mm:
// l_b,rqd = (phi / 4) sigma_sd / f_bd with f_bd = 2.25 eta1 eta2 f_ctd, eta1 = 1 (good bond: a
// vertical bar), not below l_b,min = max(0.6 l_b,rqd, 10 phi, 100 mm); alpha1..alpha5 = 1 for a
// straight bar in compression (EN 1992-1-1 8.4.2, 8.4.3, 8.4.4; Código Estructural anejo 19, the
// same articles). EHE-08 art. 69.5.1.2 gives m phi^2 >= f_yk phi / 20 instead, shorter.
double AnclajeCompresion(double phi, double ratio, double fck, double fyk) {
  // f_ctk,0.05 = 0.7 f_ctm of EN 1992-1-1 table 3.1.
  const double fctm =
      fck <= 50 ? 0.30 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1 + (fck + 8) / 10);
  const double fctd = 0.7 * fctm / kGammaC;
  const double eta2 = phi <= 32 ? 1.0 : (132 - phi) / 100;
  const double fbd = 2.25 * eta2 * fctd;
  const double lbrqd = phi / 4 * ratio * (fyk / kGammaS) / fbd;
  return std::max({lbrqd, 0.6 * lbrqd, 10 * phi, 100.0});
}

// The straight depth above the bottom bars (diameters phiX and phiZ, mm; 0 without) of a footing
// h deep with cover recub (m) that anchors the pedestal's starters, mm.
double CantoEsperas(double h, double recub, double phiX, double phiZ) {
  return (h - recub) * 1000 - phiX - phiZ;
}

// The anchorage the starters ask, mm.
double AnclajeEsperas(const CParametrosDiseno& p) {
  return AnclajeCompresion(p.diametroEsperas, p.tensionEsperas, p.fck, p.fyk);
}

// What the pedestal asks of the footing under it, per hypothesis under factored loads, then its
// starter bars and the edge depth. `conCortante` adds the shear at the pedestal's perimeter (a
// flexible footing has it among its punching checks).
void DelPedestal(std::vector<CComprobacion>& lista, const CEntradaComprobaciones& e,
                 const CParametrosDiseno& p, bool conCortante) {
  const double fcd = p.fck / kGammaC;  // N/mm2
  const double phiX = e.numBarras > 0 ? e.diametro : 0;
  const double phiZ = e.numBarrasZ > 0 ? e.diametroZ : 0;
  // d_z = d_x less a diameter (the bars across z lie on those along x), d the mean (6.32).
  const double dz = e.d - std::min(phiX / 1000, e.d / 2);
  const double dMedia = (e.d + dz) / 2;
  if (conCortante) {
    for (int n = 1; n <= 3; ++n) {
      const auto& hip = e.hipotesis[n - 1];
      // beta with u1 and W1 of the basic control perimeter at 2d (6.4.2(1), (6.41)).
      const double beta = CZapataFlexible::BetaExcentricidad(
          e.a_1, e.b_1, 2 * dMedia, hip.nPedestal, hip.mPedestal, hip.mxPedestal);
      lista.push_back(CortantePerimetroPedestal(
          n, CZapataFlexible::TensionPerimetroPedestal(hip.nPedestal, beta, e.a_1, e.b_1, dMedia),
          p.fck));
    }
  }
  // A_c1 concentric with and similar to A_c0 = a_1 b_1, its sides at most 3 times the pedestal's,
  // at most the pedestal's plus h (the load spreads down at no more than 1 across 2, 6.7(3)) and
  // within the base: F_Rdu / A_c0 = f_cd sqrt(A_c1 / A_c0), at most 3 f_cd (6.63).
  const double escala =
      std::min({3.0, (e.a_1 + e.h) / e.a_1, (e.b_1 + e.h) / e.b_1, e.a / e.a_1, e.b / e.b_1});
  const double limiteLocal = fcd * escala;
  for (int n = 1; n <= 3; ++n) {
    const auto& hip = e.hipotesis[n - 1];
    CComprobacion& c = Anyade(lista, Id::CompresionLocal, n,
                              "EN 1992-1-1 6.7(2), (6.63); Código Estructural anejo 19, 6.7; "
                              "EHE-08 art. 61 (hasta 3,3 f_cd)");
    const double tension = hip.nPedestal > 0 ? hip.nPedestal / (e.a_1 * e.b_1) / 1000 : 0;
    Juzga(c, tension, limiteLocal, false,
          "La compresión bajo el pedestal no supera F_Rdu / A_c0 = f_cd (A_c1 / A_c0)^0,5.", [&] {
            return "La compresión bajo el pedestal, " + Num(tension) +
                   " N/mm2, supera F_Rdu / A_c0 = f_cd (A_c1 / A_c0)^0,5 = " + Num(limiteLocal) +
                   " N/mm2.";
          });
  }
  // The starters stand on the bottom bars: the straight depth above both layers anchors them
  // (bends do not count in compression).
  CComprobacion& esperas = Anyade(lista, Id::AnclajeEsperas, 0,
                                  "EN 1992-1-1 8.4.3 y 8.4.4; Código Estructural anejo 19, 8.4.3 y "
                                  "8.4.4; EHE-08 art. 69.5.1");
  esperas.minimo = true;
  const double disponible = CantoEsperas(e.h, e.recub, phiX, phiZ);
  const double requerida = AnclajeEsperas(p);
  Juzga(esperas, disponible, requerida, true,
        "El canto sobre la armadura inferior ancla en compresión las esperas de la pilastra.", [&] {
          return "El canto sobre la armadura inferior, " + Num(disponible) +
                 " mm, no ancla en compresión las esperas de " + Num(p.diametroEsperas) +
                 " mm, que piden " + Num(requerida) + " mm.";
        });
  CComprobacion& canto = Anyade(lista, Id::CantoBorde, 0, "EHE-08 art. 58.8.1");
  Juzga(canto, e.h, kCantoBordeMinimo, true, "El canto en el borde no es menor que 0,25 m.",
        [&] { return "El canto en el borde, " + Num(e.h) + " m, es menor que 0,25 m."; });
}

CComprobacion Rigidez(const CEntradaComprobaciones& e) {
  CComprobacion rigidez = Nueva(Id::Rigidez, 0, "EHE-08 art. 58.2.1; EN 1992-1-1 9.8.2.2");
  rigidez.valor = e.vuelo;
  rigidez.limite = VueloMaximoRigido(e.h);
  if (e.rigida) {
    rigidez.estado = Estado::Cumple;
    PonTexto(rigidez, "Zapata rígida: el vuelo no supera 2 h.");
  } else {
    PonTexto(rigidez, "Zapata flexible: el vuelo supera 2 h; se dimensiona a flexión.");
  }
  return rigidez;
}

// The %.6g text of a finite v into `texto` (32 chars) by scaling v to six integer digits in
// extended precision, a fraction of the cost of exact decimal rounding; null, for the caller to
// round exactly, outside the exactly scaled range or when the scaled v is within 1e-9 of a halfway
// case (its scaling error is below 1e-13).
char* SeisCifras(double v, char* texto) {
  if constexpr (std::numeric_limits<long double>::digits < 64) return nullptr;
  char* p = texto;
  if (v == 0) {
    *p++ = '0';
    return p;
  }
  const double absoluto = std::fabs(v);
  if (!(absoluto >= 1e-20 && absoluto < 1e26)) return nullptr;
  // Powers of ten up to 10^27 are exact in a 64-bit mantissa.
  static constexpr auto kPotencias = [] {
    std::array<long double, 28> pot{};
    pot[0] = 1;
    for (std::size_t i = 1; i < pot.size(); ++i) pot[i] = pot[i - 1] * 10;
    return pot;
  }();
  // floor(e2 log10 2) from the binary exponent e2: at most one off, put right by the scaling below.
  const int e2 = static_cast<int>((std::bit_cast<std::uint64_t>(absoluto) >> 52) & 0x7ff) - 1023;
  int exponente = (e2 * 78913) >> 18;
  long double escalado = 0;
  for (int intento = 0; intento < 2; ++intento) {
    const int k = 5 - exponente;
    escalado = k >= 0 ? absoluto * kPotencias[static_cast<std::size_t>(k)]
                      : absoluto / kPotencias[static_cast<std::size_t>(-k)];
    if (escalado < 1e5L)
      --exponente;
    else if (escalado >= 1e6L)
      ++exponente;
    else
      break;
  }
  if (!(escalado >= 1e5L && escalado < 1e6L)) return nullptr;
  const long entero = static_cast<long>(escalado);  // positive: truncation is the floor
  const long double fraccion = escalado - entero;
  if (std::fabs(fraccion - 0.5L) < 1e-9L) return nullptr;
  long cifras = entero + (fraccion > 0.5L ? 1 : 0);
  if (cifras == 1000000) cifras = 100000, ++exponente;
  char digitos[8];
  std::to_chars(digitos, digitos + sizeof digitos, cifras);
  int n = 6;
  while (n > 1 && digitos[n - 1] == '0') --n;
  if (v < 0) *p++ = '-';
  if (exponente < -4 || exponente >= 6) {
    *p++ = digitos[0];
    if (n > 1) {
      *p++ = '.';
      for (int i = 1; i < n; ++i) *p++ = digitos[i];
    }
    *p++ = 'e';
    *p++ = exponente < 0 ? '-' : '+';
    const int e = exponente < 0 ? -exponente : exponente;
    if (e < 10) *p++ = '0';
    return std::to_chars(p, p + 4, e).ptr;
  }
  if (exponente < 0) {
    *p++ = '0';
    *p++ = '.';
    for (int i = -1; i > exponente; --i) *p++ = '0';
    for (int i = 0; i < n; ++i) *p++ = digitos[i];
    return p;
  }
  for (int i = 0; i <= exponente; ++i) *p++ = i < n ? digitos[i] : '0';
  if (n > exponente + 1) {
    *p++ = '.';
    for (int i = exponente + 1; i < n; ++i) *p++ = digitos[i];
  }
  return p;
}

// The rigidity row between the stability and the bars' rows.
void DeRigidez(std::vector<CComprobacion>& lista, const CEntradaComprobaciones& e,
               const CParametrosDiseno&, const CDisenoFlexible*) {
  lista.push_back(Rigidez(e));
}

void DeFlexionSiFlexible(std::vector<CComprobacion>& lista, const CEntradaComprobaciones& e,
                         const CParametrosDiseno& p, const CDisenoFlexible* flexible) {
  if (flexible != nullptr) DeFlexion(lista, e, p, *flexible);
}

// A flexible footing has the shear at the pedestal's perimeter among its punching checks.
void DelPedestalSegun(std::vector<CComprobacion>& lista, const CEntradaComprobaciones& e,
                      const CParametrosDiseno& p, const CDisenoFlexible* flexible) {
  DelPedestal(lista, e, p, flexible == nullptr);
}

// The list of a footing, formed in this one order by its groups; `flexible` is null for a rigid
// footing. A new check joins the group it belongs to. The groups whose rows change with the
// bottom bars along x come last, so that sizing forms the rest once (ComprobacionesSinArmado).
struct CGrupoComprobaciones {
  void (*forma)(std::vector<CComprobacion>&, const CEntradaComprobaciones&,
                const CParametrosDiseno&, const CDisenoFlexible*);
  bool deArmado;  // its rows change with the bottom bars along x
};

constexpr CGrupoComprobaciones kGrupos[] = {
    {PorHipotesis, false},        // soil, overturning, sliding; the second direction
    {DeRigidez, false},           // rigidez
    {DeArmado, true},             // the bottom bars along x
    {DeFlexionSiFlexible, true},  // a flexible footing's bending, shear and punching
    {DelPedestalSegun, true},     // what the pedestal asks of the footing
};

constexpr std::size_t PrimerGrupoDeArmado() {
  std::size_t i = 0;
  while (i < std::size(kGrupos) && !kGrupos[i].deArmado) ++i;
  return i;
}

constexpr bool DeArmadoAlFinal() {
  for (std::size_t i = PrimerGrupoDeArmado(); i < std::size(kGrupos); ++i)
    if (!kGrupos[i].deArmado) return false;
  return true;
}
static_assert(DeArmadoAlFinal(), "los grupos que cambian con las barras van al final");

// The groups [desde, hasta) of kGrupos appended to `lista`.
void FormaGrupos(std::vector<CComprobacion>& lista, std::size_t desde, std::size_t hasta,
                 const CEntradaComprobaciones& e, const CParametrosDiseno& p,
                 const CDisenoFlexible* flexible) {
  for (std::size_t i = desde; i < hasta; ++i) kGrupos[i].forma(lista, e, p, flexible);
}

// The most rows a footing's list holds, its verdict included: each check once, those per
// hypothesis three times.
std::size_t FilasMaximas() {
  static const std::size_t filas = [] {
    std::size_t n = 1;
    for (std::size_t i = 0; i < static_cast<std::size_t>(IdComprobacion::Hundimiento); ++i)
      n += EsPorHipotesis(static_cast<IdComprobacion>(i)) ? 3 : 1;
    return n;
  }();
  return filas;
}

}  // namespace

bool AnclanEsperasSobreBarras(double h, double recub, double phiX, double phiZ,
                              const CParametrosDiseno& p) {
  return CumpleLimite(CantoEsperas(h, recub, phiX, phiZ), AnclajeEsperas(p), true);
}

bool BarrasAparte(const CEntradaComprobaciones& e) {
  // The ties across z rest on the bars along x: their depth, and so their area, depends on them.
  if (!e.rigida || e.dosDirecciones) return false;
  for (const auto& hip : e.hipotesis)
    if (hip.equilibrio && (hip.tiraZ1 || hip.tiraZ2)) return false;
  return true;
}

std::vector<CComprobacion> ComprobacionesSinArmado(const CEntradaComprobaciones& e,
                                                   const CParametrosDiseno& p) {
  VERIFICA(BarrasAparte(e), "comprobaciones sin armado de una zapata cuyas barras las cambian");
  std::vector<CComprobacion> lista;
  lista.reserve(FilasMaximas());
  FormaGrupos(lista, 0, PrimerGrupoDeArmado(), e, p, nullptr);
  return lista;
}

void CompletaComprobaciones(std::vector<CComprobacion>& lista, const CEntradaComprobaciones& e,
                            const CParametrosDiseno& p) {
  VERIFICA(BarrasAparte(e), "comprobaciones sin armado de una zapata cuyas barras las cambian");
  FormaGrupos(lista, PrimerGrupoDeArmado(), std::size(kGrupos), e, p, nullptr);
  lista.push_back(Veredicto(lista));
}

double AreaBarras(int numBarras, double diametro) {
  return numBarras > 0 ? numBarras * std::numbers::pi * diametro * diametro / 4 / 100 : 0;
}

bool CubreArea(int numBarras, double diametro, double requerida) {
  // The comparison Juzga makes for both area checks.
  return numBarras > 0 && CumpleLimite(AreaBarras(numBarras, diametro), requerida, true);
}

double AreaInferiorRequerida(const CEntradaComprobaciones& e, const CParametrosDiseno& p) {
  if (e.rigida) return AreaInferiorPedida(e, nullptr);
  const CDisenoFlexible flexible = DisenoFlexible(e, p);
  return AreaInferiorPedida(e, &flexible);
}

double AreaInferiorZRequerida(const CEntradaComprobaciones& e, const CParametrosDiseno& p) {
  if (e.rigida) return AreaInferiorZPedida(e, nullptr);
  const CDisenoFlexible flexible = DisenoFlexible(e, p);
  return AreaInferiorZPedida(e, &flexible);
}

std::vector<CComprobacion> ComprobacionesConVeredicto(const CEntradaComprobaciones& e,
                                                      const CParametrosDiseno& p) {
  std::vector<CComprobacion> lista = ComprobacionesComunes(e, p);
  lista.push_back(Veredicto(lista));
  return lista;
}

CDatosZapataFlexible DatosFlexible(const CEntradaComprobaciones& e, int n,
                                   const CParametrosDiseno& p) {
  VERIFICA(!e.rigida && n >= 1 && n <= 3, "datos de flexión de una zapata rígida");
  const auto& hip = e.hipotesis[n - 1];
  CDatosZapataFlexible z;
  z.a = e.a, z.b = e.b, z.h = e.h, z.d = e.d;
  z.diametro = e.numBarras > 0 ? e.diametro / 1000 : 0;
  z.a_1 = e.a_1, z.b_1 = e.b_1;
  z.sigma1 = hip.sigma1Mayorada, z.x1 = hip.x1Mayorada;
  z.sigma2 = hip.sigma2Mayorada, z.x2 = hip.x2Mayorada;
  z.pesoPorArea = e.pesoPorArea;
  // Across z, the pressure along z of the biaxial contact.
  z.planoZ = hip.planoMayorado;
  z.p0 = hip.p0Mayorada, z.gx = hip.gxMayorada, z.gz = hip.gzMayorada;
  z.areaInferior = AreaDispuesta(e);
  // The bars across z are a line of their own (none: nothing resists bending about x).
  z.areaInferiorZ = AreaBarras(e.numBarrasZ, e.diametroZ);
  z.fck = p.fck, z.fyk = p.fyk;
  return z;
}

CDisenoFlexible DisenoFlexible(const CEntradaComprobaciones& e, const CParametrosDiseno& p) {
  CDisenoFlexible diseno;
  if (e.rigida) return diseno;
  const auto mismaPresion = [](const CEntradaComprobaciones::CHipotesis& h1,
                               const CEntradaComprobaciones::CHipotesis& h2) {
    return h1.sigma1Mayorada == h2.sigma1Mayorada && h1.x1Mayorada == h2.x1Mayorada &&
           h1.sigma2Mayorada == h2.sigma2Mayorada && h1.x2Mayorada == h2.x2Mayorada &&
           h1.planoMayorado == h2.planoMayorado && h1.p0Mayorada == h2.p0Mayorada &&
           h1.gxMayorada == h2.gxMayorada && h1.gzMayorada == h2.gzMayorada;
  };
  for (int n = 1; n <= 3; ++n) {
    const auto& hip = e.hipotesis[n - 1];
    if (!hip.equilibrioMayorado) continue;
    // Hypotheses left empty share one pressure: designed once.
    for (int m = 1; m < n && !diseno[n - 1]; ++m)
      if (diseno[m - 1] && mismaPresion(hip, e.hipotesis[m - 1])) diseno[n - 1] = diseno[m - 1];
    if (!diseno[n - 1]) diseno[n - 1] = CZapataFlexible(DatosFlexible(e, n, p)).Calcula();
  }
  return diseno;
}

std::vector<CComprobacion> ComprobacionesComunes(const CEntradaComprobaciones& e,
                                                 const CParametrosDiseno& p) {
  std::vector<CComprobacion> lista;
  lista.reserve(FilasMaximas());
  // Designed once: the bottom areas and the bending checks read it.
  const CDisenoFlexible flexible = DisenoFlexible(e, p);
  FormaGrupos(lista, 0, std::size(kGrupos), e, p, e.rigida ? nullptr : &flexible);
  return lista;
}

CComprobacion CortantePerimetroPedestal(int hipotesis, double tension, double fck) {
  CComprobacion c = Nueva(Id::PunzonamientoCara, hipotesis,
                          "EN 1992-1-1 6.4.5(3), 6.4.3(2)(a) y (6.39); Código Estructural anejo "
                          "19, 6.4.5(3); EHE-08 art. 46.4 (0,5 f1cd)");
  const double limite = CZapataFlexible::TensionMaximaCara(fck);
  Juzga(c, tension, limite, false,
        "La tensión tangencial en el perímetro del pedestal no supera v_Rd,max = 0,4 ν f_cd.", [&] {
          return "La tensión tangencial en el perímetro del pedestal, β V_Ed / (u0 d) = " +
                 Num(tension) + " N/mm2, supera v_Rd,max = 0,4 ν f_cd = " + Num(limite) + " N/mm2.";
        });
  return c;
}

CComprobacion Veredicto(const std::vector<CComprobacion>& lista) {
  CComprobacion v = Nueva(Id::Veredicto, 0, "Todas las comprobaciones");
  if (!FormaTextosComprobaciones()) {
    const bool falla = std::any_of(lista.begin(), lista.end(), [](const CComprobacion& c) {
      return c.estado == Estado::NoCumple;
    });
    v.estado = falla ? Estado::NoCumple : Estado::Cumple;
    return v;
  }
  std::string fallan;
  for (const CComprobacion& c : lista) {
    if (c.estado != Estado::NoCumple) continue;
    if (!fallan.empty()) fallan += "; ";
    fallan += c.Nombre();
  }
  if (fallan.empty()) {
    v.estado = Estado::Cumple;
    v.texto = "La zapata cumple todas las comprobaciones.";
    return v;
  }
  v.estado = Estado::NoCumple;
  v.texto = "No cumple: " + fallan + ".";
  return v;
}

std::vector<CComprobacion> CompruebaZapata(const CProbZap& prob, const CElem2D& elem,
                                           const CParametrosDiseno& p) {
  return ComprobacionesConVeredicto(CEntradaComprobaciones::DeProblema(prob, elem), p);
}

bool CumpleLista(const std::vector<CComprobacion>& lista) {
  return !lista.empty() && lista.back().id == Id::Veredicto &&
         lista.back().estado == EstadoComprobacion::Cumple;
}

void AnyadeNumeroComprobacion(std::string& destino, const std::optional<double>& valor) {
  if (!valor || !std::isfinite(*valor)) {
    destino.push_back('-');
    return;
  }
  const double v = *valor + 0.0;
  // Independent of the locale a toolkit may have set: always a point.
  char texto[32];
  char* fin = SeisCifras(v, texto);
  if (fin == nullptr)
    fin = std::to_chars(texto, texto + sizeof texto, v, std::chars_format::general, 6).ptr;
  destino.append(texto, static_cast<std::size_t>(fin - texto));
}

std::string TextoNumeroComprobacion(const std::optional<double>& valor) {
  std::string texto;
  AnyadeNumeroComprobacion(texto, valor);
  return texto;
}

std::string LineasComprobaciones(const std::vector<CComprobacion>& lista) {
  std::string lineas;
  for (const CComprobacion& c : lista) {
    const std::string segunda = !c.combinacion.empty() ? c.combinacion
                                : c.hipotesis          ? Sn(c.hipotesis)
                                                       : "-";
    lineas += TextoId(c.id);
    lineas += '\t' + segunda + '\t' + TextoNumeroComprobacion(c.valor) + '\t' +
              TextoNumeroComprobacion(c.limite) + '\t' + TextoEstado(c.estado) + '\t' + c.texto +
              '\n';
  }
  return lineas;
}

}  // namespace talvero
