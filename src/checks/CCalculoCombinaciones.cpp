// SPDX-License-Identifier: GPL-3.0-or-later
// The checks on combinations: the footing problem set up three combinations at a time, each
// combination's check inputs judged alone and the governing one kept per check.
#include "checks/CCalculoCombinaciones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "checks/Comprobaciones.h"
#include "checks/TerrenoCombinaciones.h"
#include "footing/CZapata.h"
#include "loads/CElem2D.h"
#include "loads/CPresionBiaxial.h"
#include "sheets/IHojaDat.h"
#include "sheets/Mensajes.h"
#include "sheets/Verifica.h"

namespace talvero {

namespace {

constexpr int kPorProblema = 3;  // hypotheses of one footing problem

using Id = IdComprobacion;

bool EsDeTerreno(Id id) {
  return id == Id::Equilibrio || id == Id::TensionBorde || id == Id::TensionMedia ||
         id == Id::Deslizamiento;
}

bool EsDeVuelco(Id id) { return id == Id::Vuelco || id == Id::VuelcoX; }

bool Calcula(FamiliaCombinacion f) {
  return f != FamiliaCombinacion::Geotecnica && f != FamiliaCombinacion::CasiPermanente;
}

// The sets whose checks read the factored case, whose weights take the problem's factor.
bool Mayorada(FamiliaCombinacion f) {
  return f == FamiliaCombinacion::EluPersistente || f == FamiliaCombinacion::EluSismica;
}

int Rango(EstadoComprobacion e) {
  switch (e) {
    case EstadoComprobacion::NoCumple:
      return 2;
    case EstadoComprobacion::Cumple:
      return 1;
    case EstadoComprobacion::NoAplica:
      return 0;
  }
  return 0;
}

// How far a row is from its limit. A value that must reach its limit and is 0 (no bars, no
// resisting force), or one against a limit of 0 (no resistance), has no finite utilisation: among
// such rows the larger limit, or the larger value, is the farther from it.
double Severidad(const CComprobacion& c) {
  if (const auto u = c.UtilizacionPropia()) return *u;
  if (!c.valor || !c.limite) return -1;
  if (c.minimo && *c.valor == 0) return 1e12 + std::fabs(*c.limite);
  if (!c.minimo && *c.limite == 0) return 1e12 + std::fabs(*c.valor);
  return -1;
}

bool MismoResultado(const CComprobacion& a, const CComprobacion& b) {
  return a.estado == b.estado && a.valor == b.valor && a.limite == b.limite && a.texto == b.texto;
}

// "... en la hipótesis 1." names the combination instead.
void NombraCombinacion(CComprobacion& c) {
  const std::string hip = "hipótesis " + std::to_string(c.hipotesis == 0 ? 1 : c.hipotesis);
  const std::size_t pos = c.texto.find(hip);
  if (pos != std::string::npos && !c.combinacion.empty())
    c.texto.replace(pos, hip.size(), "combinación " + c.combinacion);
}

}  // namespace

bool GobiernaSobre(const CComprobacion& b, const CComprobacion& a) {
  if (Rango(b.estado) != Rango(a.estado)) return Rango(b.estado) > Rango(a.estado);
  return Severidad(b) > Severidad(a);
}

void FilaHipotesis(const CEsfuerzos& esfuerzos, CMatriz& matHipNMV, int fila) {
  // The hypotheses' own conversion of what is entered (CLogicaCargas::Factor without the t).
  static constexpr double kSigno[kNumComponentes] = {-1, -1, 1, -1, 1};
  for (std::size_t k = 0; k < kNumComponentes; ++k)
    matHipNMV(fila, static_cast<int>(k) + 1) =
        static_cast<float>(kSigno[k] * esfuerzos.valor[k]) + 0.0f;
}

bool SirveParaComprobacion(IdComprobacion id, FamiliaCombinacion f, NormaCargas norma) {
  if (EsDeTerreno(id)) return f == FamiliaCombinacion::Caracteristica;
  if (EsDeVuelco(id))
    return f == FamiliaCombinacion::EluSismica ||
           f == (norma == NormaCargas::CTE ? FamiliaCombinacion::Caracteristica
                                           : FamiliaCombinacion::Equilibrio);
  return JuzgaEstructura(f);
}

bool JuzgaEstructura(FamiliaCombinacion f) {
  return f == FamiliaCombinacion::EluPersistente || f == FamiliaCombinacion::EluSismica;
}

struct CCalculoCombinaciones::CLote {
  CProbZap prob;
  std::unique_ptr<CElem2D> elem;
  std::size_t primerCaso = 0;  // its cases in casos_, in the order of its hypotheses
  std::size_t numCasos = 0;
};

CCalculoCombinaciones::CCalculoCombinaciones() = default;
CCalculoCombinaciones::~CCalculoCombinaciones() = default;

CEsfuerzos CCalculoCombinaciones::ConPesosEnN(const CCombinacion& c) const {
  CEsfuerzos e = c.esfuerzos;
  if (!Mayorada(c.familia)) e[ComponenteCarga::N] += (c.factorPesos - 1) * pesos_;
  return e;
}

bool CCalculoCombinaciones::PreparaConMensajes(const std::function<bool()>& prepara) {
  // Each batch sets the footing up again, with the set-up's warnings ("Zapata no rígida"): the
  // cycle's own problem gives them once. Only a failure is told, each message once.
  std::vector<CMensajeRegistrado> mensajes;
  bool preparado = false;
  {
    CRegistroMensajes registro;
    preparado = prepara();
    mensajes = registro.Mensajes();
  }
  if (!preparado)
    for (std::size_t i = 0; i < mensajes.size(); ++i)
      if (std::find(mensajes.begin(), mensajes.begin() + static_cast<std::ptrdiff_t>(i),
                    mensajes[i]) == mensajes.begin() + static_cast<std::ptrdiff_t>(i))
        Mensaje(mensajes[i].icono, mensajes[i].texto);
  return preparado;
}

bool CCalculoCombinaciones::Prepara(IHojaDat& hoja, const std::string& redoInfe,
                                    const std::string& redoSupe, const std::string& redoInfeZ,
                                    const CAccionesTipo& acciones,
                                    const CParametrosDiseno& parametros) {
  return PreparaConMensajes([&] {
    return PreparaLotes(
        [&](CProbZap& prob) {
          return prob.IniDesdeHoja(&hoja, CMatriz(1, kPorProblema, 1, CProbZap::kColVT), redoInfe,
                                   redoSupe, redoInfeZ);
        },
        redoInfe, redoSupe, redoInfeZ, acciones, parametros);
  });
}

bool CCalculoCombinaciones::Prepara(const CDatosZapata& datos, const CAccionesTipo& acciones,
                                    const CParametrosDiseno& parametros) {
  return PreparaConMensajes([&] {
    return PreparaLotes(
        [&](CProbZap& prob) {
          CDatosZapata sinCargas = datos;
          sinCargas.hipotesis.assign(kPorProblema, CCargaHipotesis{});
          return prob.IniDesdeDatos(sinCargas);
        },
        datos.redoInfe, datos.redoSupe, datos.redoInfeZ, acciones, parametros);
  });
}

bool CCalculoCombinaciones::PreparaLotes(const std::function<bool(CProbZap&)>& inicia,
                                         const std::string& redoInfe, const std::string& redoSupe,
                                         const std::string& redoInfeZ,
                                         const CAccionesTipo& acciones,
                                         const CParametrosDiseno& parametros) {
  combinaciones_ = FormaCombinaciones(acciones);
  casos_.clear();
  parametros_ = parametros;
  norma_ = acciones.norma;
  coeficientes_ = acciones.Coeficientes();
  acciones_ = acciones;
  redoInfe_ = redoInfe;
  redoSupe_ = redoSupe;
  redoInfeZ_ = redoInfeZ;
  // The footing alone first: its weights enter the combinations.
  CProbZap& prob = prob_;
  if (!inicia(prob)) return false;
  const CZapata& zapata = *prob.GetZapata();
  pesoHormigon_ = zapata.GetPesoHormigon();
  pesoTierra_ = zapata.GetPesoTierra();
  pesos_ = pesoHormigon_ + pesoTierra_;
  // Batches of combinations whose weights take one factor, in the list's order. Only the ULS
  // checks read the factored case; the others read the unfactored one, which takes the weights
  // as they are: their factor is folded into N instead (the weights are centred and vertical).
  std::vector<std::pair<double, std::vector<std::size_t>>> lotes;
  bool cargasT = false;
  for (std::size_t i = 0; i < combinaciones_.size(); ++i) {
    const CCombinacion& c = combinaciones_[i];
    if (!Calcula(c.familia)) continue;
    cargasT =
        cargasT || c.esfuerzos[ComponenteCarga::MT] != 0 || c.esfuerzos[ComponenteCarga::VT] != 0;
    const double factor = Mayorada(c.familia) ? c.factorPesos : 1.0;
    auto lote = std::find_if(lotes.begin(), lotes.end(), [&](const auto& l) {
      return l.first == factor && l.second.size() < kPorProblema;
    });
    if (lote == lotes.end()) {
      lotes.push_back({factor, {}});
      lote = lotes.end() - 1;
    }
    lote->second.push_back(i);
  }
  cargasT_ = cargasT;
  dosDirecciones_ = cargasT || !zapata.GetLineaRedondos(2).empty();
  lotes_.clear();
  for (const auto& [factor, indices] : lotes) {
    CMatriz mat(1, kPorProblema, 1, CProbZap::kColVT);
    for (int n = 1; n <= kPorProblema; ++n) {
      // A batch short of three repeats its last combination.
      const std::size_t k =
          indices[std::min<std::size_t>(static_cast<std::size_t>(n) - 1, indices.size() - 1)];
      FilaHipotesis(ConPesosEnN(combinaciones_[k]), mat, n);
    }
    // Each batch keeps a problem of its own, its footing set up as the first one's.
    auto lote = std::make_unique<CLote>();
    CProbZap& probLote = lote->prob;
    if (!inicia(probLote)) return false;
    if (!probLote.IniDesdeHoja(nullptr, mat, redoInfe, redoSupe, redoInfeZ)) return false;
    if (!probLote.LetCoeficientes(static_cast<float>(factor), 1.0f)) return false;
    lote->elem = probLote.CreaElemTerreno();
    lote->primerCaso = casos_.size();
    lote->numCasos = indices.size();
    for (const std::size_t k : indices) casos_.push_back(CCaso{k, {}, {}});
    AsignaCasos(*lote, EntradaLote(*lote), false);
    lotes_.push_back(std::move(lote));
  }
  return !casos_.empty();
}

CEntradaComprobaciones CCalculoCombinaciones::EntradaLote(const CLote& lote) const {
  const CProbZap& prob = lote.prob;
  CEntradaComprobaciones e = CEntradaComprobaciones::DeProblema(prob, *lote.elem);
  if (dosDirecciones_ && !e.dosDirecciones) {
    // Every combination is judged with the checks of both directions when one needs them.
    e.dosDirecciones = true;
    for (int n = 1; n <= kPorProblema; ++n) {
      auto& hip = e.hipotesis[static_cast<std::size_t>(n) - 1];
      const CBielasTirantes z = prob.GetBielasTirantes(n, Direccion::Z);
      hip.armaInfeZ = std::max({z.lado1.A, z.lado2.A, 0.0f});
      hip.zNodo1 = z.lado1.c, hip.zNodo2 = z.lado2.c;
      hip.tiraZ1 = z.lado1.T > 0, hip.tiraZ2 = z.lado2.T > 0;
    }
  }
  return e;
}

void CCalculoCombinaciones::AsignaCasos(const CLote& lote, const CEntradaComprobaciones& e,
                                        bool soloBarras) {
  for (std::size_t j = 0; j < lote.numCasos; ++j) {
    CCaso& caso = casos_[lote.primerCaso + j];
    caso.e = e;
    caso.e.hipotesis.fill(e.hipotesis[j]);
    if (!soloBarras || JuzgaEstructura(combinaciones_[caso.combinacion].familia))
      caso.lista.reset();
  }
}

void CCalculoCombinaciones::OlvidaListasDeBarras() {
  for (CCaso& caso : casos_)
    if (JuzgaEstructura(combinaciones_[caso.combinacion].familia)) caso.lista.reset();
}

bool CCalculoCombinaciones::CambiaArmado(const std::string& redoInfe, const std::string& redoSupe,
                                         const std::string& redoInfeZ) {
  VERIFICA(!lotes_.empty(), "armado de combinaciones sin preparar");
  redoInfe_ = redoInfe;
  redoSupe_ = redoSupe;
  redoInfeZ_ = redoInfeZ;
  // The bars enter neither the weights, the loads nor the pressures: only the footing's lines
  // and the ties across z, which rest on the bars along x.
  for (const std::unique_ptr<CLote>& lote : lotes_) {
    lote->prob.CambiaArmado(redoInfe, redoSupe, redoInfeZ);
    if (!lote->prob.GetTirantesZFinitos()) return false;
  }
  dosDirecciones_ = cargasT_ || !lotes_.front()->prob.GetZapata()->GetLineaRedondos(2).empty();
  for (const std::unique_ptr<CLote>& lote : lotes_) AsignaCasos(*lote, EntradaLote(*lote), true);
  return true;
}

void CCalculoCombinaciones::CambiaArmadoZ(const std::string& redoInfeZ) {
  VERIFICA(!lotes_.empty(), "armado de combinaciones sin preparar");
  redoInfeZ_ = redoInfeZ;
  // Every batch has the same footing, on which the line reads the same: it is placed on the
  // first one's, and the inputs of all read it (the other batches' problems keep their former
  // line across z, which nothing reads before CambiaArmado places all again).
  CProbZap& prob = lotes_.front()->prob;
  prob.CambiaArmadoZ(redoInfeZ);
  const std::string lineaZ = prob.GetZapata()->GetLineaRedondos(2);
  dosDirecciones_ = cargasT_ || !lineaZ.empty();
  for (CCaso& caso : casos_) caso.e.LeeLineaZ(lineaZ, cargasT_);
  OlvidaListasDeBarras();
}

void CCalculoCombinaciones::LetBarrasInferiores(int numBarras, double diametro) {
  for (CCaso& caso : casos_) {
    caso.e.numBarras = numBarras;
    caso.e.diametro = diametro;
  }
  OlvidaListasDeBarras();
}

bool CCalculoCombinaciones::GetBarrasAparte() const {
  return !casos_.empty() && BarrasAparte(casos_.front().e);
}

double CCalculoCombinaciones::AreaInferiorRequerida() const {
  double area = 0;
  for (const CCaso& caso : casos_)
    if (SirveParaComprobacion(Id::ArmaduraInferior, combinaciones_[caso.combinacion].familia,
                              norma_))
      area = std::max(area, talvero::AreaInferiorRequerida(caso.e, parametros_));
  return area;
}

CCalculoTerreno CCalculoCombinaciones::Terreno(const CParametrosTerreno& pt,
                                               const CParametrosDiseno& parametros) {
  if (!pt.PorParametros()) return {};
  VERIFICA(!casos_.empty(), "terreno de combinaciones sin preparar");
  // Each load case alone, three to a problem, without its axial load (which moves nothing at
  // the base): the moments it gives at the base's centre.
  std::vector<TipoAccion> tipos;
  for (TipoAccion t : kTiposAccion)
    if (acciones_.Hay(t)) tipos.push_back(t);
  CCargasBasePorTipo porTipo{};
  bool planteado = true;
  for (std::size_t inicio = 0; inicio < tipos.size() && planteado; inicio += kPorProblema) {
    CMatriz mat(1, kPorProblema, 1, CProbZap::kColVT);
    const std::size_t fin = std::min(tipos.size(), inicio + kPorProblema);
    for (int n = 1; n <= kPorProblema; ++n) {
      const std::size_t k = std::min(inicio + static_cast<std::size_t>(n) - 1, fin - 1);
      CEsfuerzos e = acciones_.casos[Indice(tipos[k])];
      e[ComponenteCarga::N] = 0;
      FilaHipotesis(e, mat, n);
    }
    planteado = PreparaConMensajes(
        [&] { return prob_.IniDesdeHoja(nullptr, mat, redoInfe_, redoSupe_, redoInfeZ_); });
    for (std::size_t k = inicio; k < fin && planteado; ++k) {
      const CEsfuerzos& caso = acciones_.casos[Indice(tipos[k])];
      CPresionBiaxial presion;
      float fy = 0, mz = 0, mx = 0;
      prob_.PresionBiaxial(static_cast<int>(k - inicio) + 1, 1, presion, fy, mz, mx);
      CCargasBase& base = porTipo[Indice(tipos[k])];
      base.V = caso[ComponenteCarga::N];
      base.Hx = caso[ComponenteCarga::V];
      base.Hz = caso[ComponenteCarga::VT];
      base.M = mz;
      base.Mx = mx;
    }
  }
  const CZapata& zapata = *prob_.GetZapata();
  if (!planteado) {
    CCalculoTerreno fallo;
    CComprobacion c;
    c.id = Id::Hundimiento;
    c.estado = EstadoComprobacion::NoCumple;
    c.regla = "EN 1997-1 6.5.2; CTE DB SE-C art. 4.3.2";
    c.texto =
        "No se pudieron hallar las cargas en la base de cada caso de carga: el terreno "
        "queda sin comprobar.";
    fallo.filas.push_back(std::move(c));
    return fallo;
  }
  CGeometriaTerreno g;
  g.a = zapata.GetLargoX();
  g.b = zapata.GetLargoZ();
  g.D = static_cast<double>(zapata.GetCantoY()) + zapata.GetCantoTerreno();
  return CalculaTerrenoCombinaciones(g, combinaciones_, porTipo, {pesoHormigon_, pesoTierra_},
                                     coeficientes_, pt, parametros);
}

const std::vector<CComprobacion>& CCalculoCombinaciones::ListaCaso(const CCaso& caso) const {
  if (caso.lista) return *caso.lista;
  const CCombinacion& comb = combinaciones_[caso.combinacion];
  CParametrosDiseno p = parametros_;
  // Overturning on design effects: stabilising against destabilising ones, EN 1990 6.4.2
  // (6.7) on the EQU and seismic combinations; CTE DB SE-C tabla 2.1 factors on the
  // characteristic effects (0.9 and 1.8; 0.9 and 1.2 in an extraordinary situation).
  if (norma_ != NormaCargas::CTE)
    p.coefVuelco = 1.0f;
  else if (comb.familia == FamiliaCombinacion::EluSismica)
    p.coefVuelco = static_cast<float>(coeficientes_.vuelcoDesestSismo / coeficientes_.vuelcoEstab);
  else
    p.coefVuelco = static_cast<float>(coeficientes_.vuelcoDesest / coeficientes_.vuelcoEstab);
  caso.lista = ComprobacionesConVeredicto(caso.e, p);
  return *caso.lista;
}

std::vector<CComprobacion> CCalculoCombinaciones::Comprobaciones() const {
  VERIFICA(!casos_.empty(), "comprobaciones de combinaciones sin preparar");
  struct CCandidatos {
    CComprobacion gobierna;
    bool distintas = false;
  };
  // By id: the list keeps the order of IdComprobacion, that of every footing's list.
  std::array<std::optional<CCandidatos>, kNumComprobaciones> porId;
  const bool cte = norma_ == NormaCargas::CTE;
  for (const CCaso& caso : casos_) {
    const CCombinacion& comb = combinaciones_[caso.combinacion];
    const std::vector<CComprobacion>& todas = ListaCaso(caso);
    for (const CComprobacion& fila : todas) {
      if (fila.id == Id::Veredicto || fila.hipotesis > 1) continue;
      if (!SirveParaComprobacion(fila.id, comb.familia, norma_)) continue;
      CComprobacion c = fila;
      const bool porHipotesis = c.hipotesis == 1;
      c.combinacion = comb.id;
      NombraCombinacion(c);
      c.hipotesis = 0;
      if (EsDeVuelco(c.id))
        c.regla = cte ? "CTE DB SE-C art. 4.3.3, tabla 2.1 (combinaciones características)"
                      : "EN 1990 6.4.2 (6.7), tabla A1.2(A); EN 1997-1 2.4.7.2";
      std::optional<CCandidatos>& hallado = porId[static_cast<std::size_t>(c.id)];
      if (!hallado) {
        hallado = CCandidatos{std::move(c), porHipotesis};
        continue;
      }
      CCandidatos& cand = *hallado;
      if (!MismoResultado(cand.gobierna, c)) cand.distintas = true;
      if (GobiernaSobre(c, cand.gobierna)) cand.gobierna = std::move(c);
    }
  }
  std::vector<CComprobacion> lista;
  lista.reserve(porId.size());
  for (std::optional<CCandidatos>& hallado : porId) {
    if (!hallado) continue;  // not in the list, or no combination of the sets it is judged on
    CCandidatos& cand = *hallado;
    // A result no combination changes (a bar rule, a minimum area) is not named by one.
    if (!cand.distintas) cand.gobierna.combinacion.clear();
    lista.push_back(std::move(cand.gobierna));
  }
  lista.push_back(Veredicto(lista));
  return lista;
}

CCalculoCombinaciones::CGobernantes CCalculoCombinaciones::Gobernantes(
    const std::vector<CComprobacion>& lista) const {
  CGobernantes g;
  const auto busca = [&](Id id) -> const CCombinacion* {
    for (const CComprobacion& c : lista)
      if (c.id == id && !c.combinacion.empty())
        for (const CCombinacion& comb : combinaciones_)
          if (comb.id == c.combinacion) return &comb;
    return nullptr;
  };
  const auto primera = [&](FamiliaCombinacion f) -> const CCombinacion* {
    for (const CCombinacion& comb : combinaciones_)
      if (comb.familia == f) return &comb;
    return nullptr;
  };
  const CCombinacion* presion = busca(Id::TensionBorde);
  if (presion == nullptr) presion = primera(FamiliaCombinacion::Caracteristica);
  const CCombinacion* vuelco = busca(Id::Vuelco);
  if (vuelco == nullptr)
    vuelco = primera(norma_ == NormaCargas::CTE ? FamiliaCombinacion::Caracteristica
                                                : FamiliaCombinacion::Equilibrio);
  const CCombinacion* mayorada = nullptr;
  double mayor = 0;
  for (const CCombinacion& comb : combinaciones_) {
    if (comb.familia != FamiliaCombinacion::EluPersistente &&
        comb.familia != FamiliaCombinacion::EluSismica)
      continue;
    const double total = comb.esfuerzos[ComponenteCarga::N] + comb.factorPesos * pesos_;
    if (mayorada == nullptr || total > mayor) mayorada = &comb, mayor = total;
  }
  VERIFICA(presion != nullptr && vuelco != nullptr && mayorada != nullptr,
           "combinaciones sin las de cada situación");
  const CCombinacion* filas[3] = {presion, vuelco, mayorada};
  for (int n = 1; n <= 3; ++n) {
    const CCombinacion& comb = *filas[n - 1];
    g.ids[static_cast<std::size_t>(n) - 1] = comb.id;
    CEsfuerzos e = comb.esfuerzos;
    if (n < 3) e[ComponenteCarga::N] += (comb.factorPesos - 1) * pesos_;
    FilaHipotesis(e, g.matHipNMV, n);
  }
  g.coefPP = static_cast<float>(mayorada->factorPesos);
  return g;
}

}  // namespace talvero
