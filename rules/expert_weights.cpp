// Expert's network as tarko-train (tools/train) taught it; expert_weights.inc names the command
// and seed that wrote it.
#include <iterator>
#include <vector>

#include "rules/expert_net.h"

namespace tarko {
namespace {

constexpr float kWeights[] = {
#include "rules/expert_weights.inc"
};
static_assert(std::size(kWeights) == kExpertWeightCount);

}  // namespace

const ExpertNet& BuiltInExpertNet() {
    static const ExpertNet net(std::vector<float>(std::begin(kWeights), std::end(kWeights)));
    return net;
}

}  // namespace tarko
