// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of bar diameters a design may use; bars are addressed by their index from 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

class IHojaDat;

// Catalogue of the European ("Euro", millimetres) or Mexican ("Mex", eighths of an inch) bars.
class Cdiametro {
 public:
  // Empty until Ini: GetIndiMin 1, GetIndiMax 0.
  Cdiametro() = default;

  // `reftipo` "Euro" or "Mex", `refUnidades` "m"; anything else is a programming error. Returns 0.
  std::int32_t Ini(const std::string& reftipo, const std::string& refUnidades,
                   std::optional<bool> fi14Valido = std::nullopt,
                   std::optional<bool> num7Valido = std::nullopt);

  std::string GetDiamRefer(std::int32_t indice) const;
  // Bar area in m2 from the catalogue's own value of pi.
  float GetAreaIndice(std::int32_t indice) const;
  void LetRefUnidades(const std::string& refUnidades);
  std::int32_t GetIndiMin() const { return 1; }
  std::int32_t GetIndiMax() const { return static_cast<std::int32_t>(entradas_.size()); }
  // Index of the entry whose reference equals the blank-trimmed text; 0 (after a message) if none.
  std::int32_t GetIndiceDeDiametro(const std::string& referAux) const;
  // The same without a message: 0 when no entry has that reference.
  std::int32_t BuscaReferencia(std::string_view referencia) const;
  float GetDiametroMetros(std::int32_t indice) const;
  // "fi" or "#".
  std::string GetRefGener() const;
  // Reads "count blank word blank reference". A text that does not read gives 0, "", 0, 0 and no
  // message; an unknown reference gives the count, the tail, 0 and 0 after the lookup's message.
  void GetNumArmaRefDiam(const std::string& linearef, std::int32_t& numArma,
                         std::string& refDiametro, std::int32_t& indiDiam, float& diametro) const;
  // The reading half of GetNumArmaRefDiam: the rounded count and the tail, without looking the
  // reference up; false (0 and "") for a text that does not read.
  static bool LeeLineaArma(const std::string& linearef, std::int32_t& numArma,
                           std::string& refDiametro);
  // The one reading of a bar line that every reader of one uses (the model, the checks, sizing,
  // the window and talvero-calc): "count blank word blank reference" as "12 fi 16" or "3 # 5",
  // split at its first two blanks, the word between not examined; the count a number wholly
  // (blanks after it allowed) rounded half to even, the tail (from the second blank) a number
  // wholly, blanks around it allowed. False, and 0 and "", for anything else: blanks before the
  // count, two blanks before the word, tabs, a count beyond 32 bits.
  static bool LeeLineaArma(std::string_view linearef, std::int32_t& numArma,
                           std::string_view& refDiametro);
  std::string GetTipo() const { return tipo_; }
  // False and no change when `reftipo` is the current type; else rebuilt without optional sizes.
  bool LetTipo(const std::string& reftipo);
  std::string GetUnidades() const { return unidades_; }
  void OutDatHoja(IHojaDat& hojaDat) const;

 private:
  struct CEntrada {
    float diametro;
    std::string referencia;
  };

  void IniMex(bool incluye7);
  void IniEuro(bool incluye14);
  void AnyadeDiametro(std::int32_t& indice, double diametro, const std::string& referencia);
  const CEntrada& Entrada(std::int32_t indice) const;

  std::string tipo_;
  std::string unidades_;
  std::vector<CEntrada> entradas_;
};

}  // namespace talvero
