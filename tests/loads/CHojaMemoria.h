// In-memory data sheet for the loads tests: records every write in order, answers reads by name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sheets/IHojaDat.h"
#include "sheets/Texto.h"
#include "sheets/Verifica.h"

namespace talvero::prueba {

// One write as the sheet received it, with the object open at the time.
struct CEscritura {
  std::string objeto;
  std::string nombre;
  CValor valor;
  std::optional<std::string> descripcion;
};

// Values live in one flat map keyed by "object/name"; tables by "object/refIni".
class CHojaMemoria : public IHojaDat {
 public:
  std::vector<CEscritura> escrituras;
  std::vector<std::string> objetosAbiertos;  // every SetObjetoIni, "resultado-" for results
  std::map<std::string, CValor> valores;
  std::map<std::string, CMatriz> tablas;
  int abiertos = 0;

  std::string Clave(const std::string& nombre) const { return Minusculas(objeto_ + "/" + nombre); }

  std::string GetSubRefObjeto() const override { return ""; }
  void SetUsaNombre(bool) override {}
  void SetNombreObj(const std::string&) override { NO_SOPORTADO("SetNombreObj"); }
  void SetObjetoIni(const std::string& nombreObj, bool esResultado,
                    const std::optional<std::string>&) override {
    objeto_ = (esResultado ? "resultado-" : "") + nombreObj;
    objetosAbiertos.push_back(objeto_);
    ++abiertos;
  }
  void SetObjetoFin() override { --abiertos; }
  void LetIncrementa(const std::string&, float) override { NO_SOPORTADO("LetIncrementa"); }
  void LetIncrePorcen(const std::string&, float) override { NO_SOPORTADO("LetIncrePorcen"); }
  void SetVariable(const std::string& nombreVar, const CValor& vaux,
                   const std::optional<std::string>& descripcion) override {
    escrituras.push_back({objeto_, nombreVar, vaux, descripcion});
    valores[Clave(nombreVar)] = vaux;
  }
  CValor GetCeldaDeHoja(const std::string&, int, int, const std::string&) override {
    NO_SOPORTADO("GetCeldaDeHoja");
  }
  bool GetVarBoolean(const std::string& n) override { return GetVarFloat(n, false) != 0; }
  float GetVarFloat(const std::string& n, bool a) override {
    return GetVariableDeHoja(n, a).ComoFloat();
  }
  CValor GetVariableDeHoja(const std::string& nombreVar, bool) override {
    const auto it = valores.find(Clave(nombreVar));
    return it == valores.end() ? CValor() : it->second;
  }
  bool SeleccionaHoja(const std::string&, IFormulario*) override { NO_SOPORTADO("Selecciona"); }
  void MuestraHojaActiva(const std::optional<std::string>&) override { NO_SOPORTADO("Muestra"); }
  CValor GetValorCelda(int, int) override { NO_SOPORTADO("GetValorCelda"); }
  void PoneTablaEnHoja(const std::string& refIni, const std::string&, std::int32_t,
                       const CMatriz& matizDatos, std::optional<std::int32_t>) override {
    tablas[Clave(refIni)] = matizDatos;
  }
  bool LlenaTablaNoRefSingle(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                             const std::string&, CMatriz&, std::int32_t, bool) override {
    NO_SOPORTADO("LlenaTablaNoRefSingle");
  }
  std::int32_t LlenaDeTablaSingle(const std::string& refIni, const std::string&, std::int32_t,
                                  CMatriz& matizDatos, std::optional<std::int32_t>,
                                  std::optional<bool>) override {
    const auto it = tablas.find(Clave(refIni));
    matizDatos = it == tablas.end() ? CMatriz() : it->second;
    return 0;
  }
  CValor GetRango(const std::string&, const std::string&, std::int32_t, std::int32_t,
                  std::int32_t, std::int32_t, const std::string&) override {
    NO_SOPORTADO("GetRango");
  }
  CValor CompruebaCeldaNumerica(std::int32_t, std::int32_t, bool) override {
    NO_SOPORTADO("CompruebaCeldaNumerica");
  }
  std::string GetDirHoja() const override { NO_SOPORTADO("GetDirHoja"); }
  std::string GetNombreHoja() const override { return "memoria"; }
  void LetFormatoVariable(const std::string&) override {}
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

  // Opens `objeto` for reads made by a test before handing the sheet over.
  void Abre(const std::string& objeto) { objeto_ = objeto; }

 private:
  std::string objeto_;
};

}  // namespace talvero::prueba
