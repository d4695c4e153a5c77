// The main window's figures: Enter to the painted page, a tense change, the start-up beyond the
// book's two ticks, memory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>

#include "champ_verbe.h"
#include "entete_du_verbe.h"
#include "fenetre_principale.h"
#include "panneau_temps.h"

using tempora::affichage::ChampVerbe;
using tempora::affichage::EnteteDuVerbe;
using tempora::affichage::FenetrePrincipale;
using tempora::affichage::PanneauTemps;

namespace {

FenetrePrincipale* g_fenetre = nullptr;

// Resident memory of this process, in MiB (VmRSS).
double MemoireResidente() {
  QFile statut(QStringLiteral("/proc/self/status"));
  if (!statut.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& ligne : statut.readAll().split('\n')) {
    if (ligne.startsWith("VmRSS:"))
      return ligne.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  }
  return 0;
}

void Touche(QWidget* cible, Qt::Key touche) {
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier,
                  touche == Qt::Key_Return ? QStringLiteral("\r") : QString());
  QApplication::sendEvent(cible, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier);
  QApplication::sendEvent(cible, &relache);
}

// The start-up: from the window's creation to the idle page. The book takes two
// ticks of one second (title page, then open book); the counters give what
// comes on top: the window's creation up to the painted cover, and the total
// beyond the two seconds.
void BM_Demarrage(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer chrono;
    chrono.start();
    auto* fenetre = new FenetrePrincipale;
    fenetre->show();
    fenetre->repaint();
    state.counters["creation_jusqua_la_couverture_ms"] =
        static_cast<double>(chrono.nsecsElapsed()) / 1e6;
    while (!fenetre->AuRepos()) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    fenetre->repaint();
    const double ms = static_cast<double>(chrono.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1000);
    state.counters["au_dela_des_2_s_ms"] = ms - 2000;
    g_fenetre = fenetre;
  }
}
BENCHMARK(BM_Demarrage)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// "aimer" typed, then Enter: lookup, engine, header and the whole window painted.
void BM_EntreeJusquaLaPage(benchmark::State& state) {
  FenetrePrincipale& f = *g_fenetre;
  auto* champ = f.findChild<ChampVerbe*>();
  auto* panneau = f.findChild<PanneauTemps*>();
  for (auto _ : state) {
    state.PauseTiming();
    panneau->hide();
    champ->show();
    champ->setText(QStringLiteral("aimer"));
    state.ResumeTiming();
    Touche(champ, Qt::Key_Return);
    f.repaint();
  }
  if (f.findChild<EnteteDuVerbe*>()->Verbe() != QStringLiteral("Verbe \"aimer\""))
    state.SkipWithError("aimer not shown");
}
BENCHMARK(BM_EntreeJusquaLaPage)->UseRealTime()->Unit(benchmark::kMicrosecond);

// One arrow key: the next tense conjugated and the window painted.
void BM_ChangementDeTemps(benchmark::State& state) {
  FenetrePrincipale& f = *g_fenetre;
  int sens = Qt::Key_Down;
  for (auto _ : state) {
    if (f.Etat().IndiceTemps == 16) sens = Qt::Key_Up;
    if (f.Etat().IndiceTemps == 1) sens = Qt::Key_Down;
    Touche(&f, static_cast<Qt::Key>(sens));
    f.repaint();
  }
  state.counters["memoire_residente_MiB"] = MemoireResidente();
}
BENCHMARK(BM_ChangementDeTemps)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete g_fenetre;
  return 0;
}
