// The options menu: three settings, and the way to the records, the collection book, the special shop, the
// problem report and the information boxes.
#pragma once

#include "shell/windows/window.h"

#include <optional>

class KakinManaWindow;
class Option_HuguaiHoukokuWindow;
class Option_KirokuWindow;
class Option_ZukanWindow;
class OptionWindow_BGMSound;

class OptionWindow : public WindowExt {
public:
    static constexpr float kWidth = 650;
    static constexpr float kHeight = 810;
    static constexpr float kHeightWithHint = 920;

    GlyphTextCvsW* IDTextGTXW = nullptr;
    engine::Node* hintRow = nullptr;
    engine::Node* animeEndShowObj = nullptr; // held back while the window pops open
    OptionWindow_BGMSound* _OptionWindow_BGMSound = nullptr;
    Option_ZukanWindow* _Option_ZukanWindow = nullptr;
    Option_KirokuWindow* _Option_KirokuWindow = nullptr;
    KakinManaWindow* _KakinManaWindow = nullptr;
    Option_HuguaiHoukokuWindow* _Option_HuguaiHoukokuWindow = nullptr;

    // Opens the menu, if the map may be operated.
    void BUTTON_Option();
    void BUTTON_Close();
    // The records, the collection book and the problem report open over the menu; the shop replaces it.
    void BUTTON_Kiroku();
    void BUTTON_Zukan();
    void BUTTON_Huguai();
    void BUTTON_Shop();

private:
    std::optional<AddWindowKageMana> _AddWindowKageMana;
};

// Builds the menu, the records, the collection book and the problem report.
OptionWindow& buildOptions(engine::Node& layer, KakinManaWindow& specialShop);
