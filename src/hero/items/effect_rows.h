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

// The rows are centred in its node.
class EffectRows : public engine::Component {
public:
    explicit EffectRows(GlyphTextCvsW& source);

    void onAfterFrame() override;

private:
    struct Row {
        engine::Node* strip;
        GlyphTextCvsW* words;
        GlyphTextCvsW* value;
        float lines = 1; // the height that it wants, in plain rows
    };

    void fill(Row& row, const EffectLine& line) const;
    void arrange(std::size_t count);

    const GlyphTextCvsW& source_;
    std::vector<Row> rows_;
    std::string shownText_;
    float shownHeight_ = 0;
};
