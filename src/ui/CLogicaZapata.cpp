// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's calculation cycle and commands, run on the abstract window.
#include "ui/CLogicaZapata.h"

#include <optional>
#include <vector>

#include "checks/CCalculoCombinaciones.h"
#include "checks/Comprobaciones.h"
#include "checks/HojaComprobaciones.h"
#include "checks/HojaTerreno.h"
#include "checks/LineaArmado.h"
#include "drawing/CCuadro3D.h"
#include "drawing/ICuadro.h"
#include "footing/CProbZap.h"
#include "footing/CZapata.h"
#include "footing/Rangos.h"
#include "loads/CElem2D.h"
#include "loads/NumHipotesis.h"
#include "rebar/Cdiametro.h"
#include "sheets/CHojaFrm.h"
#include "sheets/CHojaText.h"
#include "sheets/IFormulario.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Verifica.h"
#include "ui/IServiciosZapata.h"
#include "ui/TablasVentanas.h"

namespace talvero {

namespace {

// The fields kCajaCoordenadaX hold both ends of each hypothesis' compressed zone.
constexpr int kCoordenadasX = 6;

// The typed fields: those a project keeps first, then the two areas of the bar-layout dialog.
constexpr std::size_t kCamposProyecto = 8;
std::vector<CCampoNumerico> CamposTecleados() {
  const auto dato = [](const char* nombre, std::optional<int> indice, const char* etiqueta,
                       const char* tag) {
    const CRango* rango = RangoDato(tag);
    return CCampoNumerico{nombre, indice, etiqueta, "m", rango, !rango->opcional};
  };
  return {dato("Text1", 2, "Zapata, largo (x)", "a"),
          dato("Text1", 1, "Zapata, ancho (z)", "b"),
          dato("Text1", 3, "Zapata, alto (y)", "h"),
          dato("Text1", 7, "Pilastra, largo", "a_1"),
          dato("Text1", 5, "Pilastra, ancho", "b_1"),
          dato("Text1", 4, "Pilastra, alto", "h_4"),
          dato("Text17", std::nullopt, "rec", "rec"),
          dato("Text1", 0, "h terreno", "h_2"),
          {kCajaAreaArmado, 0, "Area por tracción", "cm2"},
          {kCajaAreaArmado, 1, "Armadura superior", "cm2"},
          {kCajaAreaArmado, 2, "Area por tracción z", "cm2"}};
}

const char* const kCaras[3] = {"inferior", "superior", "inferior en z"};

// Entry i of the loads kept in a state: N, M, V by hypothesis, then MT, VT by hypothesis.
void Componente(int i, int& fila, int& columna) {
  if (i < 9) {
    fila = i / 3 + 1, columna = i % 3 + 1;
  } else {
    fila = (i - 9) / 2 + 1, columna = (i - 9) % 2 + CProbZap::kColMT;
  }
}

}  // namespace

CLogicaZapata::CLogicaZapata(IFormulario& frmZapata, IFormulario& frmCargas,
                             IServiciosZapata& servicios)
    : frm_(frmZapata),
      servicios_(servicios),
      cargas_(frmCargas),
      probZap_(std::make_unique<CProbZap>()),
      matHipNMV_(1, kHipotesisVentana, 1, CProbZap::kColVT),
      entrada_(CamposTecleados()) {}

CLogicaZapata::~CLogicaZapata() = default;

std::string CLogicaZapata::Texto(const char* nombre, int indice) const {
  const auto pos = PosicionControl(frm_, nombre, indice);
  VERIFICA(pos.has_value(), "falta un control de la ventana principal");
  return frm_.GetValor(*pos);
}

void CLogicaZapata::LetTexto(const char* nombre, int indice, const std::string& texto) {
  const auto pos = PosicionControl(frm_, nombre, indice);
  VERIFICA(pos.has_value(), "falta un control de la ventana principal");
  frm_.LetValor(*pos, texto);
}

void CLogicaZapata::Inicia() {
  CicloCalculo(nullptr, true);
  historial_.Inicia(Estado());
  AvisaHistorial();
}

bool CLogicaZapata::ValidaEntradas() { return entrada_.Valida(frm_); }

CEstadoEntradas CLogicaZapata::Estado() const {
  CEstadoEntradas estado;
  for (const CCampoNumerico& c : entrada_.Campos()) {
    const auto pos = PosicionControl(frm_, c.nombre, c.indice);
    VERIFICA(pos.has_value(), "falta un control de la ventana principal");
    estado.campos.push_back(frm_.GetValor(*pos));
  }
  estado.camposProyecto.assign(
      estado.campos.begin(), estado.campos.begin() + static_cast<std::ptrdiff_t>(kCamposProyecto));
  for (int i = 0; i < 15; ++i) {
    int fila, columna;
    Componente(i, fila, columna);
    estado.cargas[static_cast<std::size_t>(i)] = matHipNMV_(fila, columna);
  }
  for (int i = 0; i < 3; ++i)
    estado.lineas[static_cast<std::size_t>(i)] = Texto(kCajaLineaArmado, i);
  estado.acciones = acciones_;
  estado.unidades = GetUnidades();
  return estado;
}

void CLogicaZapata::Restaura(const CEstadoEntradas& estado) {
  const auto& campos = entrada_.Campos();
  VERIFICA(estado.campos.size() == campos.size(), "estado de otra ventana");
  for (std::size_t i = 0; i < campos.size(); ++i) {
    const auto pos = PosicionControl(frm_, campos[i].nombre, campos[i].indice);
    VERIFICA(pos.has_value(), "falta un control de la ventana principal");
    frm_.LetValor(*pos, estado.campos[i]);
  }
  for (int i = 0; i < 15; ++i) {
    int fila, columna;
    Componente(i, fila, columna);
    matHipNMV_(fila, columna) = estado.cargas[static_cast<std::size_t>(i)];
  }
  for (int i = 0; i < 3; ++i)
    LetTexto(kCajaLineaArmado, i, estado.lineas[static_cast<std::size_t>(i)]);
  acciones_ = estado.acciones;
  LetUnidades(estado.unidades);
  if (ValidaEntradas()) CicloCalculo(nullptr, false);
}

void CLogicaZapata::RegistraEntradas() {
  if (historial_.Registra(Estado())) AvisaHistorial();
}

void CLogicaZapata::Deshacer() {
  RegistraEntradas();  // a typed text not yet recorded is a step of its own
  if (const auto estado = historial_.Deshaz()) {
    Restaura(*estado);
    AvisaHistorial();
  }
}

void CLogicaZapata::Rehacer() {
  if (const auto estado = historial_.Rehaz()) {
    Restaura(*estado);
    AvisaHistorial();
  }
}

void CLogicaZapata::MarcaGuardado() {
  historial_.Registra(Estado());
  historial_.MarcaGuardado();
  AvisaHistorial();
}

void CLogicaZapata::AvisaHistorial() {
  if (alCambiarHistorial) alCambiarHistorial();
}

bool CLogicaZapata::CicloConservandoArmado(IHojaDat* hoja) {
  if (!CicloCalculo(hoja, false)) return false;
  std::shared_ptr<const Cdiametro> diametros;
  float ancho = 0, alto = 0, recub = 0;
  if (!probZap_->GetDatosZapata(diametros, ancho, alto, recub) || diametros == nullptr) return true;
  std::string quitadas;
  for (int i = 0; i < 3; ++i) {
    const std::string linea = Texto(kCajaLineaArmado, i);
    // The bars across z are spread over the length a.
    const float lado = i == 2 ? probZap_->GetZapata()->GetLargoX() : ancho;
    if (linea.empty() || CabeLineaArmado(*diametros, linea, lado, recub)) continue;
    LetTexto(kCajaLineaArmado, i, "");
    quitadas += (quitadas.empty() ? "" : ", ") + std::string(kCaras[i]) + " " + linea;
  }
  if (quitadas.empty()) return true;
  // After the cycle, so that its own status note does not hide this one.
  const bool planteado = CicloCalculo(nullptr, false);
  servicios_.Estado("Armado quitado porque ya no cabe en la zapata: " + quitadas + ".");
  return planteado;
}

bool CLogicaZapata::CicloCalculo(IHojaDat* hoja, bool borraArma) {
  probZap_.reset();
  probZap_ = std::make_unique<CProbZap>();
  if (borraArma) {
    LetTexto(kCajaLineaArmado, 0, "");
    LetTexto(kCajaLineaArmado, 1, "");
    LetTexto(kCajaLineaArmado, 2, "");
  }
  CHojaFrm propia;
  if (hoja == nullptr) {
    propia.Ini(frm_, false, "");
    hoja = &propia;
  }
  const std::string sArmaymenos = Texto(kCajaLineaArmado, 0);
  const std::string sArmaymas = Texto(kCajaLineaArmado, 1);
  const std::string sArmaZ = Texto(kCajaLineaArmado, 2);
  // From load cases by type: the checks on the code's combinations, and the problem shown with
  // the three that govern as its hypotheses.
  std::optional<CCalculoCombinaciones> calculo;
  std::optional<CCalculoCombinaciones::CGobernantes> gobernantes;
  std::vector<CComprobacion> lista;
  bool planteado = true;
  if (acciones_.HayCasos()) {
    calculo.emplace();
    planteado = calculo->Prepara(*hoja, sArmaymenos, sArmaymas, sArmaZ, acciones_, parametros_);
    if (planteado) {
      lista = calculo->Comprobaciones();
      gobernantes = calculo->Gobernantes(lista);
    }
  }
  planteado =
      planteado && probZap_->IniDesdeHoja(hoja, gobernantes ? gobernantes->matHipNMV : matHipNMV_,
                                          sArmaymenos, sArmaymas, sArmaZ);
  if (planteado && gobernantes) planteado = probZap_->LetCoeficientes(gobernantes->coefPP, 1.0f);
  if (!planteado) {
    Mensaje(Icono::Error,
            "Error al definir el problema. Corrija el valor erroneo. Los resultados actuales son "
            "erroneos.");
    servicios_.ResultadosVigentes(false);
    return false;
  }
  // One element for the checks and every output of this cycle: it is the costliest part of them.
  const std::unique_ptr<CElem2D> elem2d = probZap_->CreaElemTerreno();
  if (calculo) {
    comprobaciones_ = std::move(lista);
    calculoTerreno_ = calculo->Terreno(terreno_, parametros_);
    AnyadeComprobacionesTerreno(comprobaciones_, calculoTerreno_, terreno_);
    combinaciones_ = calculo->Combinaciones();
    gobernantes_ = gobernantes->ids;
  } else {
    comprobaciones_ = CompruebaZapata(*probZap_, *elem2d, parametros_);
    calculoTerreno_ = CalculaTerrenoProblema(*probZap_, *elem2d, terreno_, parametros_);
    AnyadeComprobacionesTerreno(comprobaciones_, calculoTerreno_, terreno_);
    combinaciones_.clear();
    gobernantes_ = {};
  }
  // The hypotheses' frames name what they show.
  static constexpr const char* kGobierna[3] = {"mayor tensión", "menor c. vuelco",
                                               "mayor carga mayorada"};
  for (int n = 1; n <= 3; ++n) {
    std::string titulo = "Hipótesis " + std::to_string(n);
    if (calculo)
      titulo += ": " + gobernantes_[static_cast<std::size_t>(n) - 1] + ", " + kGobierna[n - 1];
    if (const auto pos =
            PosicionControl(frm_, ("Frame" + std::to_string(3 + n)).c_str(), std::nullopt))
      frm_.LetValor(*pos, titulo);
  }
  DibujaVistas();
  EscribeResultados(*elem2d, nullptr);
  servicios_.ResultadosVigentes(true);
  // Not an error: a flexible footing is designed by bending; the user is told, once per cycle.
  if (!probZap_->GetZapata()->GetEsRigida()) servicios_.Estado(kTextoNoRigida);
  if (trasCiclo_) trasCiclo_();
  return true;
}

void CLogicaZapata::DibujaVistas() {
  for (int i = 0; i < static_cast<int>(kVistasZapata.size()); ++i) {
    const std::unique_ptr<ICuadro> cuadro = servicios_.CuadroVista(i);
    if (cuadro) probZap_->Dibuja(*cuadro, kVistasZapata[i].orienta, false);
  }
}

void CLogicaZapata::EscribeResultados(IHojaDat* hojaExtra) {
  EscribeResultados(*probZap_->CreaElemTerreno(), hojaExtra);
}

void CLogicaZapata::EscribeResultados(const CElem2D& elem2d, IHojaDat* hojaExtra) {
  CHojaText informe;
  informe.IniEscritura("Resultados");
  informe.SetObjetoIni("Calculo-de-Zapata", false);
  probZap_->OutDatHoja(informe, true);
  probZap_->OutResHoja(informe, elem2d, true, true);
  // After the design's results, so that their part of the report stays as it was.
  EscribeParametros(informe, parametros_);
  // Only a soil given otherwise than by the defaults adds its objects: old reports stay as they
  // were.
  if (!terreno_.EsPorDefecto()) EscribeParametrosTerreno(informe, terreno_);
  EscribeComprobaciones(informe, comprobaciones_);
  if (terreno_.PorParametros()) EscribeTerreno(informe, terreno_, calculoTerreno_);
  // Only with load cases by type, so that a project of direct hypotheses stays as it was.
  if (!combinaciones_.empty())
    EscribeCombinaciones(informe, acciones_, combinaciones_, gobernantes_);
  // Without loads about x nor bars across z the report stays as it was before they existed.
  if (probZap_->GetHayDosDirecciones()) probZap_->OutResBiaxialHoja(informe);
  if (const std::string nota = NotaDimension(); !nota.empty()) {
    informe.SetObjetoIni("Dimensionado", false);
    informe.SetVariable("dimensionado", nota, std::string("Dimensiones"));
    informe.SetObjetoFin();
  }
  // Only for a window in other units than the file's t: a project in t stays as it was.
  if (GetUnidades() != kUnidadesProyecto) {
    informe.SetObjetoIni(kObjetoUnidades, false);
    informe.SetVariable(kTagUnidades, std::string(NombreUnidades(GetUnidades())));
    informe.SetObjetoFin();
  }
  informe.SetObjetoFin();
  informe_ = informe.GetTexto(true);
  LetTexto(kCajaInforme, kIndiceInforme, informe_);

  if (hojaExtra != nullptr) probZap_->OutResHoja(*hojaExtra, elem2d, true, true);

  // A hypothesis without equilibrium writes no ends of its compressed zone: none may stay behind.
  for (int i = 0; i < kCoordenadasX; ++i) LetTexto(kCajaCoordenadaX, i, "");
  CHojaFrm ventana;
  ventana.Ini(frm_, false, "");
  probZap_->OutResHoja(ventana, elem2d, true, false);
  probZap_->OutResBiaxialHoja(ventana, true);
}

void CLogicaZapata::MuestraResultantes() {
  CicloCalculo(nullptr, false);
  if (!probZap_->GetHayZapata()) return;
  const bool dosDirecciones = probZap_->GetHayDosDirecciones();
  // A flexible footing is designed by bending: its dialog shows that design, not the struts.
  if (!probZap_->GetZapata()->GetEsRigida()) {
    const std::unique_ptr<IFormulario> resul = servicios_.CreaResul(dosDirecciones, true);
    VERIFICA(resul != nullptr, "no hay ventana de resultados");
    CHojaFrm hoja;
    hoja.Ini(*resul, true, "Arma");
    const std::unique_ptr<CElem2D> elem = probZap_->CreaElemTerreno();
    const CEntradaComprobaciones e = CEntradaComprobaciones::DeProblema(*probZap_, *elem);
    EscribeDisenoFlexible(hoja, DisenoFlexible(e, parametros_), comprobaciones_);
    resul->MuestraModal();
    return;
  }
  const std::unique_ptr<IFormulario> resul = servicios_.CreaResul(dosDirecciones, false);
  VERIFICA(resul != nullptr, "no hay ventana de resultados");
  CHojaFrm hoja;  // unloads the dialog when released
  hoja.Ini(*resul, true, "Arma");
  probZap_->OutResHoja(hoja, false, true);
  if (dosDirecciones) probZap_->OutArmaZHoja(hoja);
  resul->MuestraModal();
}

void CLogicaZapata::Armado() {
  if (ValidaEntradas()) MuestraResultantes();
}

void CLogicaZapata::CambiaTamanyo(float signo) {
  if (!ValidaEntradas()) return;
  CHojaFrm hoja;
  hoja.Ini(frm_, false, "");
  const float porcen = 10.0f * signo;
  hoja.LetIncrePorcen("h", porcen);
  hoja.LetIncrePorcen("a", porcen);
  hoja.LetIncrePorcen("b", porcen);
  CicloConservandoArmado(&hoja);
  RegistraEntradas();
}

namespace {

const char* const kCamposDimension[] = {"a", "b", "h", "redoInfe", "redoInfeZ"};

std::optional<int> PosicionTag(const IFormulario& frm, const char* tag) {
  const std::vector<int> pos = PosicionesPorTag(frm, tag);
  if (pos.empty()) return std::nullopt;
  return pos.front();
}

std::string ValorTag(const IFormulario& frm, const char* tag) {
  const auto pos = PosicionTag(frm, tag);
  VERIFICA(pos.has_value(), "falta un control de la ventana principal");
  return frm.GetValor(*pos);
}

}  // namespace

CDatosDimension CLogicaZapata::DatosDimension() const {
  CDatosDimension d;
  d.h_4 = ValorTag(frm_, "h_4");
  d.a_1 = ValorTag(frm_, "a_1");
  d.b_1 = ValorTag(frm_, "b_1");
  d.h_2 = ValorTag(frm_, "h_2");
  d.rec = ValorTag(frm_, "rec");
  d.redoSupe = Texto("Text18", 1);
  d.redoInfeZ = Texto("Text18", 2);
  d.matHipNMV = matHipNMV_;
  d.parametros = parametros_;
  d.terreno = terreno_;
  d.acciones = acciones_;
  return d;
}

void CLogicaZapata::AplicaDimension(float a, float b, float h, const std::string& redoInfe,
                                    const std::string& redoInfeZ, const std::string& nota) {
  RegistraEntradas();  // "Deshacer" gives back what was shown before
  const std::string textos[] = {CEvaluadorZapata::TextoMedida(a), CEvaluadorZapata::TextoMedida(b),
                                CEvaluadorZapata::TextoMedida(h), redoInfe, redoInfeZ};
  for (std::size_t i = 0; i < std::size(textos); ++i) {
    const auto pos = PosicionTag(frm_, kCamposDimension[i]);
    VERIFICA(pos.has_value(), "falta un control de la ventana principal");
    frm_.LetValor(*pos, textos[i]);
  }
  notaDimension_ = nota;
  camposDimension_.assign(std::begin(textos), std::end(textos));
  CicloCalculo(nullptr, false);
  RegistraEntradas();
}

std::string CLogicaZapata::NotaDimension() const {
  if (notaDimension_.empty()) return "";
  for (std::size_t i = 0; i < camposDimension_.size(); ++i) {
    const auto pos = PosicionTag(frm_, kCamposDimension[i]);
    if (!pos || frm_.GetValor(*pos) != camposDimension_[i]) return "";
  }
  return notaDimension_;
}

void CLogicaZapata::LetUnidades(UnidadesCargas unidades) { cargas_.LetUnidades(unidades); }

void CLogicaZapata::CambiaUnidades(UnidadesCargas unidades) {
  if (unidades == GetUnidades()) return;
  RegistraEntradas();  // a typed text not yet recorded is a step of its own
  LetUnidades(unidades);
  if (ValidaEntradas()) CicloConservandoArmado(nullptr);
  RegistraEntradas();
}

void CLogicaZapata::Calcula() {
  if (!ValidaEntradas()) return;
  CicloConservandoArmado(nullptr);
  RegistraEntradas();
}

std::optional<double> CLogicaZapata::GetFaltaArmaduraZ() const {
  for (const CComprobacion& c : comprobaciones_)
    if (c.id == IdComprobacion::ArmaduraInferiorZ && c.estado == EstadoComprobacion::NoCumple &&
        c.limite && *c.limite > 0)
      return c.limite;
  return std::nullopt;
}

void CLogicaZapata::Edit(int indice) {
  VERIFICA(indice >= 0 && indice <= 2, "botón Edit inexistente");
  indiEdit_ = indice;
  if (!ValidaEntradas()) return;
  std::shared_ptr<const Cdiametro> diametros;
  float ancho = 0, alto = 0, recub = 0;
  if (!probZap_->GetDatosZapata(diametros, ancho, alto, recub)) return;
  // The bars across z are spread over the base's length a.
  if (indice == 2) ancho = probZap_->GetZapata()->GetLargoX();
  std::optional<float> cm2 = LeeNumeroSingle(Texto(kCajaAreaArmado, indice));
  // Across z, with no area typed, the chooser is offered the area the checks ask for: the line
  // an isolated footing needs is one step away.
  if (indice == 2 && cm2 && *cm2 <= 0) {
    if (const std::optional<double> falta = GetFaltaArmaduraZ()) {
      cm2 = static_cast<float>(*falta);
      LetTexto(kCajaAreaArmado, 2, TextoGeneral(*cm2));
    }
  }
  if (!cm2) {
    Mensaje(Icono::Error, "Error : valor fuera de rango en la referencia " +
                              std::string(kCajaAreaArmado) + "(" + std::to_string(indice) + ")");
    return;
  }
  const float area = *cm2 / 10000.0f;
  if (area <= 0) {
    Mensaje(Icono::Info, "El area debe ser mayor que cero.");
    return;
  }
  const std::string linea =
      servicios_.EligeArmado(diametros, area, ancho, alto, recub, indice == 1 ? 1 : 0);
  if (linea.empty()) return;
  LetTexto(kCajaLineaArmado, indice, linea);
  CicloCalculo(nullptr, false);
  RegistraEntradas();
}

void CLogicaZapata::Puntuales() {
  if (!ValidaEntradas()) return;
  if (!probZap_->OutDatZapata(nullptr)) {
    Mensaje(Icono::Info, "Debe definir la zapata antes de asignar cargas");
    return;
  }
  float coefSC = 0;
  probZap_->GetCoefSC(coefSC);
  if (cargas_.Ini(matHipNMV_, coefSC)) {
    CicloCalculo(nullptr, false);
    RegistraEntradas();
  }
}

bool CLogicaZapata::AutoCad(ICadConector& conector) {
  if (!probZap_->GetHayZapata()) {
    Mensaje(Icono::Aviso, "No se puede dibujar hasta que se cree una zapata");
    return false;
  }
  CCuadro3D cuadro(conector);
  const bool iniciado = cuadro.Ini();
  if (iniciado) probZap_->Dibuja(cuadro, 0, true);
  return iniciado;
}

void CLogicaZapata::Imprimir() { servicios_.Imprime(GetInforme()); }

void CLogicaZapata::Diametros() {
  CHojaText hoja;
  hoja.IniEscritura("");
  const bool haydatos = probZap_->OutDatDiametros(&hoja);
  if (servicios_.MuestraDiam(hoja, haydatos)) Mensaje(Icono::Error, "Todavia no está preparado.");
}

void CLogicaZapata::Hormigon() { Mensaje(Icono::Error, "Todavia no está preparado."); }

void CLogicaZapata::Enlace() { servicios_.MuestraRecuerda(); }

void CLogicaZapata::Salir() { servicios_.Sale(); }

}  // namespace talvero
