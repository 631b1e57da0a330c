// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the design parameters and checks to a sheet.
#include "checks/HojaComprobaciones.h"

#include <charconv>
#include <string>

#include "checks/Comprobaciones.h"
#include "sheets/IHojaDat.h"
#include "sheets/Valor.h"

namespace talvero {

void EscribeParametros(IHojaDat& hoja, const CParametrosDiseno& p) {
  hoja.SetObjetoIni(kObjetoParametros, false);
  char texto[48];
  const CParametrosDiseno porDefecto;
  for (const auto& def : CParametrosDiseno::kDefiniciones) {
    if (def.soloSiCambia && p.Get(def) == porDefecto.Get(def)) continue;
    // The shortest decimal text that reads back as the same single-precision value.
    const auto fin =
        std::to_chars(texto, texto + sizeof texto, p.Get(def), std::chars_format::fixed);
    hoja.SetVariable(def.tag, CValor(std::string(texto, fin.ptr)));
  }
  hoja.SetObjetoFin();
}

void EscribeComprobaciones(IHojaDat& hoja, const std::vector<CComprobacion>& lista) {
  // One line per check keeps the report short: the cycle writes it every time.
  hoja.SetObjetoIni(kObjetoComprobaciones, true);
  std::string nombre;
  for (const CComprobacion& c : lista) {
    nombre = TextoId(c.id);
    if (c.hipotesis) nombre.append("_").append(std::to_string(c.hipotesis));
    std::string texto;
    texto.reserve(64);  // one allocation for "no cumple; valor 4129.35; límite 250"
    texto.append(TextoEstado(c.estado));
    if (!c.combinacion.empty()) texto.append("; combinación ").append(c.combinacion);
    if (c.valor) AnyadeNumeroComprobacion(texto.append("; valor "), c.valor);
    if (c.limite) AnyadeNumeroComprobacion(texto.append("; límite "), c.limite);
    hoja.SetVariable(nombre, CValor(std::move(texto)));
  }
  if (!lista.empty()) hoja.SetVariable("motivo", lista.back().texto);
  hoja.SetObjetoFin();
}

void EscribeCombinaciones(IHojaDat& hoja, const CAccionesTipo& acciones,
                          const std::vector<CCombinacion>& lista,
                          const std::array<std::string, 3>& gobernantes) {
  hoja.SetObjetoIni(kObjetoCargasTipo, false);
  hoja.SetVariable("normaCargas", CValor(std::string(NombreNorma(acciones.norma))));
  hoja.SetVariable("categoriaUso", CValor(std::string(1, acciones.categoriaUso)));
  hoja.SetVariable("nieveAltitud", CValor(std::string(NombreAltitud(acciones.nieve))));
  for (TipoAccion t : kTiposAccion)
    for (std::size_t k = 0; k < kNumComponentes; ++k) {
      const double valor = acciones.casos[Indice(t)].valor[k];
      if (valor == 0) continue;
      const auto componente = static_cast<ComponenteCarga>(k);
      hoja.SetVariable(
          TagCargaTipo(componente, t), CValor(TextoNumeroComprobacion(valor)),
          " " + TagCargaTipo(componente, t) + (k == 1 || k == 3 ? " (kN·m)" : " (kN)"));
    }
  for (std::size_t i = 0; i < acciones.ajustes.size(); ++i)
    if (acciones.ajustes[i])
      hoja.SetVariable(CCoeficientesCarga::kDefiniciones[i].tag,
                       CValor(TextoNumeroComprobacion(*acciones.ajustes[i])));
  hoja.SetObjetoFin();

  hoja.SetObjetoIni(kObjetoCombinaciones, true);
  static constexpr const char* kComponentes[] = {"N", "M", "V", "MT", "VT"};
  for (const CCombinacion& c : lista) {
    std::string texto = std::string(c.Situacion()) + "; " + c.expresion;
    for (std::size_t k = 0; k < kNumComponentes; ++k) {
      AnyadeNumeroComprobacion(texto.append("; ").append(kComponentes[k]).append(" "),
                               c.esfuerzos.valor[k]);
      texto.append(k == 1 || k == 3 ? " kN·m" : " kN");
    }
    hoja.SetVariable(c.id, CValor(std::move(texto)));
  }
  static constexpr const char* kGobiernan[] = {"gobiernaPresion", "gobiernaVuelco",
                                               "gobiernaMayorada"};
  for (std::size_t i = 0; i < 3; ++i) hoja.SetVariable(kGobiernan[i], CValor(gobernantes[i]));
  hoja.SetObjetoFin();
}

void EscribeDisenoFlexible(IHojaDat& hoja, const CDisenoFlexible& diseno,
                           const std::vector<CComprobacion>& lista) {
  hoja.SetObjetoIni("Arma", true);
  hoja.SetUsaNombre(true);
  hoja.LetFormatoVariable("#.00");
  const auto numero = [&](const std::string& tag, double valor) {
    hoja.SetVariable(tag, CValor(static_cast<float>(valor)));
  };
  for (int n = 1; n <= 3; ++n) {
    const std::string sn = std::to_string(n);
    const auto& r = diseno[static_cast<std::size_t>(n - 1)];
    if (!r) {
      for (const char* p : {"Mx", "Mz", "Ax", "Az", "V", "VR", "vp", "vpR"})
        hoja.SetVariable(p + sn + "f", CValor("no eq.  "));
      continue;
    }
    numero("Mx" + sn + "f", r->x.momento);
    numero("Mz" + sn + "f", r->z.momento);
    numero("Ax" + sn + "f", r->x.areaRequerida);
    numero("Az" + sn + "f", r->z.areaRequerida);
    // The direction that uses more of its shear strength, as the check "cortante" takes it.
    const CFlexionZapata& c =
        r->z.hayCortante && (!r->x.hayCortante || r->z.cortante * r->x.cortanteResistente >
                                                      r->x.cortante * r->z.cortanteResistente)
            ? r->z
            : r->x;
    numero("V" + sn + "f", c.cortante);
    numero("VR" + sn + "f", c.cortanteResistente);
    numero("vp" + sn + "f", r->punzonamiento.critico.tension);
    numero("vpR" + sn + "f", r->punzonamiento.critico.resistencia);
  }
  for (const CComprobacion& c : lista) {
    if (c.id == IdComprobacion::ArmaduraInferior && c.limite) numero("armaInfe", *c.limite);
    if (c.id == IdComprobacion::ArmaduraInferiorZ && c.limite) numero("armaInfeZ", *c.limite);
  }
  hoja.SetObjetoFin();
}

}  // namespace talvero
