// The main window: every control in its fixed place, bound to the window's
// procedures.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include <QFont>
#include <QWidget>

#include "accessible_names.h"
#include "key_navigation.h"
#include "window_fields.h"
#include "window_procedures.h"
#include "window_start.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace polar {

class ChartWidget;
class SpeedToFlyWindow;

class Form1 : public QWidget, private UserMessages {
public:
    // Lists and writes the files of `directory`; table texts use `decimalSeparator`.
    Form1(std::filesystem::path directory, char decimalSeparator, QWidget* parent = nullptr);
    // Shows procedures whose start-up has already run (see loadWindow).
    explicit Form1(std::unique_ptr<WindowStart> start, QWidget* parent = nullptr);
    // Shows procedures whose start-up may still be running on another thread
    // (see runStartUp): the controls are built meanwhile, and `awaitStartUp`
    // returns once it is done, before anything of `start` is read.
    Form1(std::unique_ptr<WindowStart> start, const std::function<void()>& awaitStartUp,
          QWidget* parent = nullptr);
    ~Form1() override;

    // The controls by name, for tests and for the key handlers.
    QLineEdit* lineEdit(FieldId id) const;
    QPlainTextEdit* Text13() const { return text13_; }
    QPlainTextEdit* Text5() const { return text5_; }
    QComboBox* SuchErgebnis() const { return suchErgebnis_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    QPushButton* Command3() const { return command3_; }
    QPushButton* Command4() const { return command4_; }
    QPushButton* Command5() const { return command5_; }
    QPushButton* cmdEnde() const { return cmdEnde_; }
    ChartWidget* Picture1() const { return picture1_; }
    const WindowProcedures& procedures() const { return start_->procedures; }

    // Picks the polar file `fileName` of the list as a click on its entry
    // does; false when the list has no such file.
    bool pickPolarFile(const std::filesystem::path& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMessage(const std::string& latin1Text) override;
    void buildControls();
    void setTabOrder();
    // Runs a procedure on the widgets' texts and shows what it changed.
    template <typename Procedure>
    void run(Procedure procedure);
    void pullFields();
    void pushFields();
    void showState();
    QWidget* focusTargetOf(FocusTarget target) const;
    // Tells the chart's description, its tool tip and the speed-to-fly
    // window which curves are shown.
    void showCurves();
    void openSpeedToFly();

    std::unique_ptr<WindowStart> start_;
    std::array<QWidget*, kFieldCount> fieldWidgets_{};
    ChartWidget* picture1_ = nullptr;
    QPlainTextEdit* text13_ = nullptr;
    QPlainTextEdit* text5_ = nullptr;
    QComboBox* suchErgebnis_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* cmdEnde_ = nullptr;
    ShownCurves shownCurves_;                  // for the chart's description
    std::optional<CurveFlight> listedFlight_;  // the polar "pol.lst" holds, in flight
    SpeedToFlyWindow* speedToFly_ = nullptr;   // made when first asked for
};

// The font of the window's background and captions; the program's dialogs use
// it too, so every text of the program looks alike.
QFont windowFont();

// The decimal separator of the user's locale as one Latin-1 character.
char localeDecimalSeparator();

// The help text built into the program, the same as the shipped help file.
std::string builtInHelpText();

}  // namespace polar
