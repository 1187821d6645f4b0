// Builds the field of the title's demo, which the battle camera draws.
#pragma once

namespace engine {
class Node;
}
class TitleDemo;

TitleDemo& buildTitleDemo(engine::Node& screen);
