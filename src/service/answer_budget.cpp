/*
 * Keeps one atomic count of the bytes held. take adds to it if the total allows, and the Share it
 * returns subtracts them again when shrunk, assigned over or destroyed.
 */
#include "service/answer_budget.h"

#include <utility>

namespace service {

// The source is left without a budget, so its destructor gives nothing back a second time.
AnswerBudget::Share::Share(Share&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

AnswerBudget::Share& AnswerBudget::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        // What this share held goes back first, or it would stay counted for good.
        shrinkTo(0);
        budget_ = std::exchange(other.budget_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

AnswerBudget::Share::~Share() {
    shrinkTo(0);
}

void AnswerBudget::Share::shrinkTo(std::size_t bytes) {
    // A share never grows: shrinking 100 to 30 gives back 70, and asking for 200 does nothing.
    if (!budget_ || bytes >= bytes_) return;
    budget_->held_ -= bytes_ - bytes;
    bytes_ = bytes;
}

std::optional<AnswerBudget::Share> AnswerBudget::take(std::size_t bytes) {
    std::size_t held = held_.load();
    do {
        if (held + bytes > total_) return std::nullopt;
    } while (!held_.compare_exchange_weak(held, held + bytes));
    return Share(*this, bytes);
}

} // namespace service
