// What the large answers may hold of the server's memory at once, from before they are made until they have
// been taken or dropped. Past it, a new one is refused, so that callers that never read cannot make the
// server hold more.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>

namespace service {

class AnswerBudget {
public:
    // A part of the total, given back when it goes.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share();

        // Gives back what it holds beyond `bytes`.
        void shrinkTo(std::size_t bytes);

    private:
        friend class AnswerBudget;
        Share(AnswerBudget& budget, std::size_t bytes) : budget_(&budget), bytes_(bytes) {}

        AnswerBudget* budget_ = nullptr;
        std::size_t bytes_ = 0;
    };

    explicit AnswerBudget(std::size_t total) : total_(total) {}
    AnswerBudget(const AnswerBudget&) = delete;
    AnswerBudget& operator=(const AnswerBudget&) = delete;

    // None when it would pass the total. Any thread may ask.
    std::optional<Share> take(std::size_t bytes);

private:
    const std::size_t total_;
    std::atomic<std::size_t> held_ = 0;
};

} // namespace service
