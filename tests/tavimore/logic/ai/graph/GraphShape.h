#pragma once

// Reading a built decision graph without running its conditions: a walk
// whose answers come from a script, the nodes any walk can reach, and the
// graph's soundness (acyclic, two children per condition, verdict leaves).

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tavimore/logic/ai/graph/AIVerdict.h"
#include "tavimore/logic/ai/graph/DecisionTreeNode.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "runtime/ClassInfo.h"

namespace graph_shape {

using tavimore::logic::ai::graph::AIVerdict;
using tavimore::logic::ai::graph::AIVerdictPtr;
using tavimore::logic::ai::graph::DecisionTreeNode;
using tavimore::logic::ai::graph::DecisionTreeNodePtr;
using tavimore::logic::ai::conditions::AICondition;

inline std::string nameOf(const DecisionTreeNode& node) { return node.getClass().name(); }

// Answers by class name: the n-th condition of a class met on the walk takes
// the n-th answer of its list, the last answer repeating; classes not listed
// answer no.
using Answers = std::map<std::string, std::vector<bool>>;

struct Route {
    std::vector<std::string> conditions;
    std::vector<std::shared_ptr<AICondition>> nodes;
    AIVerdictPtr verdict;
};

inline Route walk(const DecisionTreeNodePtr& root, const Answers& answers) {
    Route route;
    std::map<std::string, std::size_t> met;
    DecisionTreeNodePtr current = root;
    while (auto condition = std::dynamic_pointer_cast<AICondition>(current)) {
        if (route.nodes.size() > 500) return route;  // a cycle; soundness reports it
        std::string name = nameOf(*condition);
        route.conditions.push_back(name);
        route.nodes.push_back(condition);
        bool yes = false;
        if (auto found = answers.find(name); found != answers.end() && !found->second.empty()) {
            std::size_t n = met[name]++;
            yes = found->second[n < found->second.size() ? n : found->second.size() - 1];
        }
        current = condition->childNodes()->at(yes ? 1 : 0);
    }
    route.verdict = std::dynamic_pointer_cast<AIVerdict>(current);
    return route;
}

// Every node some walk can reach, each once, in the order first found.
inline std::vector<DecisionTreeNodePtr> reachable(const DecisionTreeNodePtr& root) {
    std::vector<DecisionTreeNodePtr> found;
    std::vector<DecisionTreeNodePtr> pending{root};
    while (!pending.empty()) {
        DecisionTreeNodePtr node = pending.back();
        pending.pop_back();
        bool seen = false;
        for (const auto& known : found) seen = seen || known == node;
        if (seen) continue;
        found.push_back(node);
        if (const auto& children = node->childNodes()) {
            for (const auto& child : *children) pending.push_back(child);
        }
    }
    return found;
}

// The reachable nodes of class C (or a subclass).
template <class C>
std::vector<std::shared_ptr<C>> reachableOf(const DecisionTreeNodePtr& root) {
    std::vector<std::shared_ptr<C>> found;
    for (const auto& node : reachable(root)) {
        if (auto typed = std::dynamic_pointer_cast<C>(node)) found.push_back(typed);
    }
    return found;
}

// Some walk can reach a node of exactly that class.
inline bool reaches(const DecisionTreeNodePtr& root, const std::string& className) {
    for (const auto& node : reachable(root)) {
        if (nameOf(*node) == className) return true;
    }
    return false;
}

namespace detail {
inline std::string faultFrom(const DecisionTreeNodePtr& node, std::vector<const DecisionTreeNode*>& path,
                             std::vector<const DecisionTreeNode*>& done) {
    for (const auto* known : done) {
        if (known == node.get()) return "";
    }
    for (const auto* onPath : path) {
        if (onPath == node.get()) return "a cycle through " + nameOf(*node);
    }
    if (std::dynamic_pointer_cast<AIVerdict>(node)) {
        if (node->childNodes()) return "a verdict with children";
    } else if (std::dynamic_pointer_cast<AICondition>(node)) {
        if (!node->childNodes() || node->childNodes()->size() != 2) return nameOf(*node) + " without two children";
        path.push_back(node.get());
        for (const auto& child : *node->childNodes()) {
            std::string fault = faultFrom(child, path, done);
            if (!fault.empty()) return fault;
        }
        path.pop_back();
    } else {
        return "a leaf that is no verdict: " + nameOf(*node);
    }
    done.push_back(node.get());
    return "";
}
}  // namespace detail

// Empty for a sound graph, else the first fault found.
inline std::string faultOf(const DecisionTreeNodePtr& root) {
    if (!root) return "no root";
    std::vector<const DecisionTreeNode*> path;
    std::vector<const DecisionTreeNode*> done;
    return detail::faultFrom(root, path, done);
}

}  // namespace graph_shape
