#include "stochastics/stochastics_commands.h"

#include <QPointer>
#include <array>

#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "stochastics/continuous/distributions_window.h"
#include "stochastics/continuous/normal_distribution_window.h"
#include "stochastics/distributions/binomial_window.h"
#include "stochastics/distributions/distribution_bars.h"
#include "stochastics/distributions/distribution_legends.h"
#include "stochastics/distributions/great_numbers.h"
#include "stochastics/distributions/hypergeometric_window.h"
#include "stochastics/distributions/hypothesis_test_window.h"
#include "stochastics/distributions/poisson_window.h"
#include "stochastics/distributions/results_view.h"
#include "stochastics/distributions/risk_curve.h"
#include "stochastics/extras/annual_interest_results_view.h"
#include "stochastics/extras/annual_interest_window.h"
#include "stochastics/extras/binomial_coefficients_window.h"
#include "stochastics/extras/calendar_window.h"
#include "stochastics/extras/combinatorics_window.h"
#include "stochastics/extras/conditional_probability_window.h"
#include "stochastics/extras/cryptography_window.h"
#include "stochastics/extras/english_german_terms_window.h"
#include "stochastics/extras/interest_calculation_window.h"
#include "stochastics/extras/material_constants_window.h"
#include "stochastics/extras/monte_carlo_pi_window.h"
#include "stochastics/extras/number_types_window.h"
#include "stochastics/extras/path_rule_window.h"
#include "stochastics/statistics/correlation_window.h"
#include "stochastics/statistics/defined_pairs_window.h"
#include "stochastics/statistics/measured_value_plots.h"
#include "stochastics/statistics/measured_values_window.h"
#include "stochastics/statistics/measurement_painters.h"
#include "stochastics/statistics/measurement_series_window.h"
#include "stochastics/statistics/regression_window.h"
#include "stochastics/statistics/statistics_legends.h"

namespace kv {

namespace {

template <class T>
StochasticsWindowFactory Factory(QPointer<T>& variable) {
  return [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  };
}

void RegisterSeriesPresets() {
  GraphPresetRows rows;
  rows.position = 42;
  rows.section = kSeriesWindowSection;
  rows.run = [](int, QObject* sender) {
    if (Form179) Form179->RunGraphicalExample(2, sender);
  };
  rows.reloadCount = 0;
  rows.presets = {QStringLiteral("1 Blue · A.LT... · ax Blue"), QStringLiteral("1 Yellow · ASLT..I · ax Black"),
                  QStringLiteral("1 Blue · A.LTG.. · ax Blue · eq"), QStringLiteral("1 Green b · ASLTG.. · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel1numerisch2"), QStringLiteral("Beispiel1numerisch3")};
  RegisterGraphPresetRows(kMeasurementSeriesWindow, [] { return Form179.data(); }, std::move(rows));
}

void RegisterDefinedPairsPresets() {
  GraphPresetRows rows;
  rows.position = 50;
  rows.section = kDefinedPairsSection;
  rows.run = [](int, QObject* sender) {
    if (Form129) Form129->RunExample(2, sender);
  };
  rows.reloadCount = 2;
  rows.fillKeys = {{QStringLiteral("Fill1"), 31}, {QStringLiteral("Fill2"), 32}};
  rows.presets = {QStringLiteral("1 Red · ..LT... · ax Blue · F31 Red · F32 Yellow"),
                  QStringLiteral("1 Yellow · ASLT... · ax Blue · F31 Green · F32 Aqua · noval"),
                  QStringLiteral("1 Blue · A.LTG.. · ax Blue · F31 Green · F32 Yellow · eq"),
                  QStringLiteral("1 Green b · ASLTG.. · ax Black · F31 Blue · F32 Red")};
  rows.exampleItems = {QStringLiteral("Beispiele11"), QStringLiteral("Beispiele21"), QStringLiteral("Beispiele31")};
  rows.colours = QStringLiteral("1 Black, 2 Blue");
  rows.solidTo = 2;
  RegisterGraphPresetRows(kDefinedPairsWindow, [] { return Form129.data(); }, std::move(rows));
}

// The layouts and example colours of the binomial, Poisson and hypergeometric windows.
template <class T>
void RegisterDistributionPresets(int position, const WindowKey& window, QPointer<T>& variable, int section, int fill,
                                 DistributionWindow::ExampleRun run, const std::array<QString, 4>& presets) {
  GraphPresetRows rows;
  rows.position = position;
  rows.section = section;
  rows.run = [&variable, run](int, QObject* sender) {
    if (variable) variable->RunExample(run, sender);
  };
  rows.fillKeys = {{QStringLiteral("Fill"), fill}};
  rows.presets = presets;
  rows.exampleItems = {QStringLiteral("Beispiell11"), QStringLiteral("Beispiel21")};
  rows.colours = QStringLiteral("1 Black");
  RegisterGraphPresetRows(window, [&variable]() -> QWidget* { return variable.data(); }, std::move(rows));
}

void RegisterHypothesisPresets() {
  GraphPresetRows rows;
  rows.position = 49;
  rows.section = kHypothesisSection;
  // "Example Error first kind - left sided test graphically".
  rows.run = [](int, QObject* sender) {
    if (Form220) Form220->RunExample(TestKind::Left, false, true, sender);
  };
  rows.fillKeys = {{QStringLiteral("Fill1"), 33}, {QStringLiteral("Fill2"), 34}};
  rows.presets = {QStringLiteral("1 Blue · ..LT... · ax Blue · F33 Red · F34 Yellow"),
                  QStringLiteral("1 Yellow · ASLT... · ax Blue · F33 Green · F34 Aqua · noval"),
                  QStringLiteral("1 Blue · A.LTG.. · ax Blue · F33 Green · F34 Yellow · eq"),
                  QStringLiteral("1 Green b · ASLTG.. · ax Black · F33 Blue · F34 Red")};
  rows.exampleItems = {QStringLiteral("Beispiel1"), QStringLiteral("Beispiel3")};
  rows.colours = QStringLiteral("1 Black");
  RegisterGraphPresetRows(kHypothesisTestWindow, [] { return Form220.data(); }, std::move(rows));
}

void RegisterDiscreteDistributions(const StochasticsWindowRegistration& registerWindow) {
  using Run = DistributionWindow::ExampleRun;
  if (registerWindow) {
    registerWindow(kBinomialWindow.ClassName(), Factory(Form26));
    registerWindow(kPoissonWindow.ClassName(), Factory(Form28));
    registerWindow(kHypergeometricWindow.ClassName(), Factory(Form29));
  }
  RegisterGraphTopicForm(kBinomialWindow.ClassName(), Form26);
  RegisterGraphTopicForm(kPoissonWindow.ClassName(), Form28);
  RegisterGraphTopicForm(kHypergeometricWindow.ClassName(), Form29);
  RegisterDistributionBarSections();
  RegisterDistributionLegends();
  if (registerWindow) registerWindow(kHypothesisTestWindow.ClassName(), Factory(Form220));
  RegisterGraphTopicForm(kHypothesisTestWindow.ClassName(), Form220);
  RegisterHypothesisSections();
  RegisterHypothesisPresets();
  RegisterDistributionPresets(43, kBinomialWindow, Form26, kBinomialSection, 27, Run::Distribution,
                              {QStringLiteral("1 Blue · ..LT... · ax Blue · F27 Red"),
                               QStringLiteral("1 Black · ASLT... · ax Blue · F27 Green · noval"),
                               QStringLiteral("1 Blue · A.LTG.. · ax Blue · F27 Green · eq"),
                               QStringLiteral("1 Green b · ASLTG.. · ax Black · F27 Blue")});
  RegisterDistributionPresets(44, kPoissonWindow, Form28, kPoissonSection, 28, Run::Density,
                              {QStringLiteral("1 Blue · A.LT... · ax Blue · F28 Red"),
                               QStringLiteral("1 Black · ASLT... · ax Blue · F28 Green · noval"),
                               QStringLiteral("1 Black · A.LTG.. · ax Blue · F28 Blue · eq"),
                               QStringLiteral("1 Green b · ASLTG.. · ax Black · F28 Yellow")});
  RegisterDistributionPresets(45, kHypergeometricWindow, Form29, kHypergeometricSection, 29, Run::Density,
                              {QStringLiteral("1 Blue · ..LT... · ax Blue · F29 Red"),
                               QStringLiteral("1 Black · ASLT... · ax Blue · F29 Green · noval"),
                               QStringLiteral("1 Blue · A.LTG.. · ax Blue · F29 Green · eq"),
                               QStringLiteral("1 Green b · ASLTG.. · ax Black · F29 Blue")});
}

}  // namespace

void RegisterStochasticsCommands(const StochasticsWindowRegistration& registerWindow,
                                 const StochasticsCommandRegistration& registerCommand) {
  if (registerWindow) registerWindow(kMeasurementSeriesWindow.ClassName(), Factory(Form179));
  RegisterGraphTopicForm(kMeasurementSeriesWindow.ClassName(), Form179);
  RegisterSeriesListingModes();
  RegisterMeasurementSeriesSection();
  RegisterSeriesPresets();
  if (registerWindow) registerWindow(kDefinedPairsWindow.ClassName(), Factory(Form129));
  RegisterGraphTopicForm(kDefinedPairsWindow.ClassName(), Form129);
  RegisterDefinedPairsSection();
  RegisterDefinedPairsPresets();
  if (registerWindow) registerWindow(kMeasuredValuesWindow.ClassName(), Factory(Form11));
  RegisterGraphTopicForm(kMeasuredValuesWindow.ClassName(), Form11);
  RegisterStatisticsWindow();
  if (registerWindow) registerWindow(kRegressionWindow.ClassName(), Factory(Form37));
  RegisterGraphTopicForm(kRegressionWindow.ClassName(), Form37);
  RegisterRegressionWindow();
  if (registerWindow) registerWindow(kCorrelationWindow.ClassName(), Factory(Form304));
  RegisterGraphTopicForm(kCorrelationWindow.ClassName(), Form304);
  RegisterCorrelationWindow();
  RegisterStatisticsLegends();
  RegisterMeasuredValuePlots();
  if (registerWindow) {
    registerWindow(kNumberTypesWindow.ClassName(), Factory(Form84));
    registerWindow(kCombinatoricsWindow.ClassName(), Factory(Form92));
    registerWindow(kBinomialCoefficientsWindow.ClassName(), Factory(Form338));
    registerWindow(kMonteCarloPiWindow.ClassName(), Factory(Form238));
    registerWindow(kConditionalProbabilityWindow.ClassName(), Factory(Form227));
    registerWindow(kPathRuleWindow.ClassName(), Factory(Form228));
    registerWindow(kInterestCalculationWindow.ClassName(), Factory(Form89));
    registerWindow(kAnnualInterestWindow.ClassName(), Factory(Form225));
    registerWindow(kCalendarWindow.ClassName(), Factory(Form229));
    registerWindow(kCryptographyWindow.ClassName(), Factory(Form230));
    registerWindow(kMaterialConstantsWindow.ClassName(), Factory(Form331));
    registerWindow(kEnglishGermanTermsWindow.ClassName(), Factory(Form336));
  }
  RegisterNumberTypesReport();
  RegisterCombinatoricsReport();
  RegisterBinomialCoefficientsReport();
  RegisterConditionalProbabilityReport();
  RegisterCorrelationReport();
  RegisterInterestTableReport();
  RegisterDiscreteDistributions(registerWindow);
  RegisterGreatNumbersSection();
  if (registerCommand) registerCommand(QStringLiteral("GesetzdergroenZahlen1Click"), [] { ShowLawOfGreatNumbers(); });
  RegisterCryptographyReport();
  RegisterMaterialConstantsReport();
  RegisterTermsReport();
  RegisterAnnualInterestReport();
  if (registerWindow) registerWindow(kDistributionsWindow.ClassName(), Factory(Form91));
  RegisterGraphTopicForm(kDistributionsWindow.ClassName(), Form91);
  RegisterContinuousDistributionsWindow();
  if (registerWindow) registerWindow(kNormalDistributionWindow.ClassName(), Factory(Form30));
  RegisterGraphTopicForm(kNormalDistributionWindow.ClassName(), Form30);
  RegisterNormalDistributionWindow();
}

}  // namespace kv
