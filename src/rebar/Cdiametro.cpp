// SPDX-License-Identifier: GPL-3.0-or-later
// Bar catalogue.
#include "rebar/Cdiametro.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "sheets/IHojaDat.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Verifica.h"

namespace talvero {
namespace {

// The catalogue's own value of pi: bar areas are defined with it, not with full precision.
constexpr double kPi = 3.14159265359;

std::string_view SinBlancos(std::string_view texto) {
  const auto ini = texto.find_first_not_of(' ');
  if (ini == std::string_view::npos) return {};
  const auto fin = texto.find_last_not_of(' ');
  return texto.substr(ini, fin - ini + 1);
}

// The whole text, blanks around it allowed, is one finite decimal number (point separator).
std::optional<double> LeeNumeroCompleto(std::string_view texto) {
  std::string_view t = SinBlancos(texto);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  double valor = 0.0;
  const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
  if (ec != std::errc() || fin != t.data() + t.size() || !std::isfinite(valor)) return std::nullopt;
  return valor;
}

}  // namespace

std::int32_t Cdiametro::Ini(const std::string& reftipo, const std::string& refUnidades,
                            std::optional<bool> fi14Valido, std::optional<bool> num7Valido) {
  LetRefUnidades(refUnidades);
  entradas_.clear();
  if (reftipo == "Euro")
    IniEuro(fi14Valido.value_or(false));
  else if (reftipo == "Mex")
    IniMex(num7Valido.value_or(false));
  else
    VERIFICA(false, "tipo de catálogo de diámetros desconocido");
  tipo_ = reftipo;
  return 0;
}

void Cdiametro::IniMex(bool incluye7) {
  std::int32_t indice = 1;
  AnyadeDiametro(indice, 0.318 / 100, "1");
  AnyadeDiametro(indice, 0.635 / 100, "2");
  AnyadeDiametro(indice, 0.953 / 100, "3");
  AnyadeDiametro(indice, 1.27 / 100, "4");
  AnyadeDiametro(indice, 1.588 / 100, "5");
  AnyadeDiametro(indice, 1.905 / 100, "6");
  if (incluye7) AnyadeDiametro(indice, 2.223 / 100, "7");
  AnyadeDiametro(indice, 2.54 / 100, "8");
}

void Cdiametro::IniEuro(bool incluye14) {
  std::int32_t indice = 1;
  AnyadeDiametro(indice, 6.0 / 1000, "6");
  AnyadeDiametro(indice, 8.0 / 1000, "8");
  AnyadeDiametro(indice, 10.0 / 1000, "10");
  AnyadeDiametro(indice, 12.0 / 1000, "12");
  if (incluye14) AnyadeDiametro(indice, 14.0 / 1000, "14");
  AnyadeDiametro(indice, 16.0 / 1000, "16");
  AnyadeDiametro(indice, 20.0 / 1000, "20");
  AnyadeDiametro(indice, 25.0 / 1000, "25");
}

void Cdiametro::AnyadeDiametro(std::int32_t& indice, double diametro,
                               const std::string& referencia) {
  VERIFICA(indice == GetIndiMax() + 1, "índice de diámetro fuera de orden");
  entradas_.push_back({static_cast<float>(diametro), referencia});
  ++indice;
}

const Cdiametro::CEntrada& Cdiametro::Entrada(std::int32_t indice) const {
  VERIFICA(indice >= GetIndiMin() && indice <= GetIndiMax(),
           "índice de diámetro fuera del catálogo");
  return entradas_[static_cast<std::size_t>(indice - 1)];
}

std::string Cdiametro::GetDiamRefer(std::int32_t indice) const {
  return Entrada(indice).referencia;
}

float Cdiametro::GetAreaIndice(std::int32_t indice) const {
  const float d = Entrada(indice).diametro;
  return static_cast<float>(static_cast<double>(d) * d / 4.0 * kPi);
}

void Cdiametro::LetRefUnidades(const std::string& refUnidades) {
  VERIFICA(refUnidades == "m", "unidades de catálogo no admitidas");
  unidades_ = refUnidades;
}

std::int32_t Cdiametro::BuscaReferencia(std::string_view referencia) const {
  const std::string_view buscada = SinBlancos(referencia);
  for (std::int32_t i = GetIndiMin(); i <= GetIndiMax(); ++i)
    if (Entrada(i).referencia == buscada) return i;
  return 0;
}

std::int32_t Cdiametro::GetIndiceDeDiametro(const std::string& referAux) const {
  const std::int32_t indice = BuscaReferencia(referAux);
  if (indice == 0) Mensaje(Icono::Error, "no se ha encontrado diametro.");
  return indice;
}

float Cdiametro::GetDiametroMetros(std::int32_t indice) const { return Entrada(indice).diametro; }

std::string Cdiametro::GetRefGener() const {
  if (tipo_ == "Euro") return "fi";
  VERIFICA(tipo_ == "Mex", "catálogo sin tipo");
  return "#";
}

void Cdiametro::GetNumArmaRefDiam(const std::string& linearef, std::int32_t& numArma,
                                  std::string& refDiametro, std::int32_t& indiDiam,
                                  float& diametro) const {
  indiDiam = 0;
  diametro = 0.0f;
  if (!LeeLineaArma(linearef, numArma, refDiametro)) return;
  indiDiam = GetIndiceDeDiametro(refDiametro);
  if (indiDiam != 0) diametro = GetDiametroMetros(indiDiam);
}

bool Cdiametro::LeeLineaArma(std::string_view linearef, std::int32_t& numArma,
                             std::string_view& refDiametro) {
  numArma = 0;
  refDiametro = {};
  const auto p1 = linearef.find(' ');
  if (p1 == std::string_view::npos) return false;
  const auto p2 = linearef.find(' ', p1 + 1);
  if (p2 == std::string_view::npos) return false;
  const std::string_view cabeza = linearef.substr(0, p1 + 1);
  const std::string_view cola = linearef.substr(p2);
  const auto numero = LeeNumeroCompleto(cabeza);
  if (!numero || !LeeNumeroCompleto(cola)) return false;
  // A count beyond 32 bits is no bar line.
  if (std::fabs(*numero) > std::numeric_limits<std::int32_t>::max()) return false;
  numArma = static_cast<std::int32_t>(RedondeaPar(*numero));
  refDiametro = cola;
  return true;
}

bool Cdiametro::LeeLineaArma(const std::string& linearef, std::int32_t& numArma,
                             std::string& refDiametro) {
  std::string_view cola;
  const bool leida = LeeLineaArma(std::string_view(linearef), numArma, cola);
  refDiametro = cola;
  return leida;
}

bool Cdiametro::LetTipo(const std::string& reftipo) {
  if (reftipo == tipo_) return false;
  Ini(reftipo, unidades_);
  return true;
}

void Cdiametro::OutDatHoja(IHojaDat& hojaDat) const {
  hojaDat.SetObjetoIni("Diametros", false);
  hojaDat.SetVariable("refTipo", CValor(tipo_), std::string("Tipo"));
  hojaDat.SetVariable("refUnidades", CValor(unidades_), std::string());
  hojaDat.SetObjetoFin();
}

}  // namespace talvero
