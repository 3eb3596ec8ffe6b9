// Entry point of the benchmark executable.
//
// The application object lives in main and is gone before main returns. The
// main-cycle benchmark needs one (its window has widgets); kept in a static
// it was destroyed by the exit handlers after Qt's own statics, which its
// destructor still uses, and the program crashed on every exit.
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
  // The benchmarks run without a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
