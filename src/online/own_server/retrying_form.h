// A form post to one address that is sent again, after growing pauses, when it fails.
// The allowance of retries is for the object's whole life. Destroying it drops the request.
#pragma once

#include "online/own_server/form_client.h"

class ReWWW : public engine::Tracked {
public:
    // `sikouTimeMax` is the number of retries.
    ReWWW(std::string url, int sikouTimeMax) : url_(std::move(url)), sikouTimeMax_(sikouTimeMax) {}

    // The fields to post.
    WWWMana::Dict SendDict;

    // False when nothing was sent: a post is under way, or the developer switch has failed this one at once.
    bool POST(const WWWMana::ReplyFunc& resFunc, WWWMana::BomMode Bom);
    // Whether a post, or the pause before its next try, is under way.
    bool IsNow() const { return isNow_; }

private:
    void send(WWWMana::BomMode bom);
    void Receive(const WWWMana::Dict* dict);

    std::string url_;
    int sikouTimeMax_;
    int errorTimes_ = 0;
    bool isNow_ = false;
    WWWMana::ReplyFunc resFunc_;
};
