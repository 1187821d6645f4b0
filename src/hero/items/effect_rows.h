// Shows an item's effect as a table: a strip for each line, with a closing value set at its right.
// Windows go on writing the effect into one label, which this keeps hidden and follows.
#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

class GlyphTextCvsW;

struct EffectLine {
    std::string words;
    std::string value; // the coloured figure that ends the line, if it has no other
};

// A line for each sentence and each stat; blank ones are left out.
std::vector<EffectLine> splitEffect(std::string_view effect);
// Shares those between the two lines of a wide and low label, or runs them on where that is too tight.
void showPackedEffect(GlyphTextCvsW& label, std::string_view effect);

// The rows share the height of its node, and are centred in what they cannot fill.
class EffectRows : public engine::Component {
public:
    explicit EffectRows(GlyphTextCvsW& source);

    // The height at which its rows are neither squeezed nor stretched.
    float preferredHeight();

    void onAfterFrame() override;

private:
    struct Row {
        engine::Node* strip;
        GlyphTextCvsW* words;
        GlyphTextCvsW* value;
        float lines = 1; // the height that it wants, in plain rows
    };

    void write();
    void fill(Row& row, const EffectLine& line) const;
    float totalLines() const;
    void arrangeRows() const;
    void arrangeCard() const;

    const GlyphTextCvsW& source_;
    std::vector<Row> rows_;
    std::size_t used_ = 0; // the rest are hidden
    std::string shownText_;
    float shownHeight_ = 0;
};
