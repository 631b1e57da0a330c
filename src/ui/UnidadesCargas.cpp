// SPDX-License-Identifier: GPL-3.0-or-later
// The window's load units and the conversions at its surface.
#include "ui/UnidadesCargas.h"

#include <array>
#include <charconv>
#include <cmath>

#include "checks/Comprobaciones.h"
#include "footing/Rangos.h"
#include "sheets/Numeros.h"
#include "sheets/Texto.h"
#include "sheets/Verifica.h"

namespace talvero {

namespace {

bool EsMomento(int k) { return k == 2 || k == 4; }

std::array<CRango, 5> RangosKN() {
  std::array<CRango, 5> rangos{};
  for (int k = 1; k <= 5; ++k) {
    CRango r = RangoCarga(k);
    r.minimo *= kKNPorTonelada;
    r.maximo *= kKNPorTonelada;
    r.unidad = UnidadCarga(k, UnidadesCargas::KiloNewtons);
    rangos[static_cast<std::size_t>(k - 1)] = r;
  }
  return rangos;
}

}  // namespace

const char* NombreUnidades(UnidadesCargas unidades) {
  return unidades == UnidadesCargas::KiloNewtons ? "kN" : "t";
}

std::optional<UnidadesCargas> LeeUnidades(std::string_view texto) {
  for (const UnidadesCargas u : {UnidadesCargas::Toneladas, UnidadesCargas::KiloNewtons})
    if (IgualesSinCaso(texto, NombreUnidades(u))) return u;
  return std::nullopt;
}

const char* UnidadCarga(int k, UnidadesCargas unidades) {
  VERIFICA(k >= 1 && k <= 5, "componente de carga inexistente");
  if (unidades == UnidadesCargas::KiloNewtons) return EsMomento(k) ? "kN·m" : "kN";
  return EsMomento(k) ? "t·m" : "t";
}

const CRango& RangoCargaEn(int k, UnidadesCargas unidades) {
  if (unidades == UnidadesCargas::Toneladas) return RangoCarga(k);
  static const std::array<CRango, 5> rangos = RangosKN();
  VERIFICA(k >= 1 && k <= 5, "componente de carga inexistente");
  return rangos[static_cast<std::size_t>(k - 1)];
}

std::string TextoCargaTipo(double kN, UnidadesCargas unidades) {
  if (unidades == UnidadesCargas::KiloNewtons || !std::isfinite(kN))
    return TextoNumeroComprobacion(kN);
  const double t = kN / kKNPorTonelada + 0.0;
  // The fewest decimals whose number, typed in t, is the same kN again; independent of the
  // locale a toolkit may have set: always a point.
  if (std::fabs(t) < 1e15) {
    char texto[64];
    for (int decimales = 0; decimales <= 17; ++decimales) {
      char* fin =
          std::to_chars(texto, texto + sizeof texto, t, std::chars_format::fixed, decimales).ptr;
      const std::string escrito(texto, fin);
      if (LeeNumero(escrito) * kKNPorTonelada == kN) return escrito;
    }
  }
  return TextoGeneral(t);
}

std::string TextoCargaCalculada(double kN, UnidadesCargas unidades) {
  return TextoNumeroComprobacion(unidades == UnidadesCargas::Toneladas ? kN / kKNPorTonelada : kN);
}

double CargaTipoDeTecleado(double tecleado, UnidadesCargas unidades) {
  return unidades == UnidadesCargas::Toneladas ? tecleado * kKNPorTonelada : tecleado;
}

std::optional<float> KNDesdeToneladas(std::string_view textoT) {
  const std::optional<float> enT = LeeNumeroSingle(textoT);
  if (!enT) return std::nullopt;
  // The file keeps the t value to single precision; the kN values near ten times it (in double,
  // so that "0.123" is near 1.23) that keep the same t value are the candidates.
  const float base = static_cast<float>(LeeNumero(textoT) * kKNPorTonelada);
  if (!std::isfinite(base)) return std::nullopt;
  float elegido = base;
  std::size_t largo = std::string::npos;
  float c = base;
  for (int i = 0; i < 3; ++i) c = std::nextafter(c, -HUGE_VALF);
  for (int i = 0; i < 7; ++i, c = std::nextafter(c, HUGE_VALF)) {
    // As the report writes a stored load in t: 0.1 times it, in double, to single.
    if (!std::isfinite(c) || static_cast<float>(0.1 * static_cast<double>(c)) != *enT) continue;
    const std::size_t l = TextoExacto(c).size();
    if (l < largo ||
        (l == largo && std::fabs(double{c} - base) < std::fabs(double{elegido} - base))) {
      elegido = c;
      largo = l;
    }
  }
  return elegido + 0.0f;
}

std::string TextoDesdeToneladas(const std::string& textoT, UnidadesCargas unidades) {
  if (unidades == UnidadesCargas::Toneladas || !LeeNumeroEstricto(textoT)) return textoT;
  const std::optional<float> kN = KNDesdeToneladas(textoT);
  return kN ? TextoExacto(*kN) : textoT;
}

}  // namespace talvero
