// Base of the in-memory test sheets: the data-sheet slots no test sheet gives a meaning.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sheets/IHojaDat.h"
#include "sheets/Matriz.h"
#include "sheets/Verifica.h"

namespace talvero::prueba {

// Every slot here stops the program; a test sheet overrides those its code under test calls.
class CHojaPruebaBase : public IHojaDat {
 public:
  std::string GetSubRefObjeto() const override { return ""; }
  void SetNombreObj(const std::string&) override { NO_SOPORTADO("SetNombreObj"); }
  void LetIncrementa(const std::string&, float) override { NO_SOPORTADO("LetIncrementa"); }
  void LetIncrePorcen(const std::string&, float) override { NO_SOPORTADO("LetIncrePorcen"); }
  CValor GetCeldaDeHoja(const std::string&, int, int, const std::string&) override {
    NO_SOPORTADO("GetCeldaDeHoja");
  }
  bool GetVarBoolean(const std::string&) override { NO_SOPORTADO("GetVarBoolean"); }
  CValor GetVariableDeHoja(const std::string&, bool) override {
    NO_SOPORTADO("GetVariableDeHoja");
  }
  bool SeleccionaHoja(const std::string&, IFormulario*) override { NO_SOPORTADO("SeleccionaHoja"); }
  void MuestraHojaActiva(const std::optional<std::string>&) override {
    NO_SOPORTADO("MuestraHojaActiva");
  }
  CValor GetValorCelda(int, int) override { NO_SOPORTADO("GetValorCelda"); }
  void PoneTablaEnHoja(const std::string&, const std::string&, std::int32_t, const CMatriz&,
                       std::optional<std::int32_t>) override {
    NO_SOPORTADO("PoneTablaEnHoja");
  }
  bool LlenaTablaNoRefSingle(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                             const std::string&, CMatriz&, std::int32_t, bool) override {
    NO_SOPORTADO("LlenaTablaNoRefSingle");
  }
  std::int32_t LlenaDeTablaSingle(const std::string&, const std::string&, std::int32_t, CMatriz&,
                                  std::optional<std::int32_t>, std::optional<bool>) override {
    NO_SOPORTADO("LlenaDeTablaSingle");
  }
  CValor GetRango(const std::string&, const std::string&, std::int32_t, std::int32_t, std::int32_t,
                  std::int32_t, const std::string&) override {
    NO_SOPORTADO("GetRango");
  }
  CValor CompruebaCeldaNumerica(std::int32_t, std::int32_t, bool) override {
    NO_SOPORTADO("CompruebaCeldaNumerica");
  }
  std::string GetDirHoja() const override { NO_SOPORTADO("GetDirHoja"); }
  void BorraHoja(const std::optional<std::string>&) override { NO_SOPORTADO("BorraHoja"); }
  void LetValcelda(std::int32_t, std::int32_t, const CValor&) override {
    NO_SOPORTADO("LetValcelda");
  }
  bool LetMatriz1D(const std::string&, std::int32_t, std::int32_t, const std::vector<float>&,
                   bool) override {
    NO_SOPORTADO("LetMatriz1D");
  }
  void LetSumaColumnas(const std::string&, std::int32_t, std::int32_t, std::int32_t,
                       std::int32_t) override {
    NO_SOPORTADO("LetSumaColumnas");
  }
};

}  // namespace talvero::prueba
