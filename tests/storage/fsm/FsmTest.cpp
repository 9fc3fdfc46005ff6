/*
 * Runs the state machine, its transition graph and the procedure built on top of it with nodes
 * that write every hook to a journal. A test drives the machine, then compares the journal text,
 * the current and previous names and the logged lines. The journal shows the order of the hooks,
 * which names alone could not: a switch leaves the old node before it enters the new one.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "storage/fsm/FiniteStateMachine.h"
#include "storage/fsm/Procedure.h"

namespace {

/// A node that writes its hooks to a shared journal.
class Node final : public Tavik::IFsmNode {
public:
    // In the initialisers the parameters hide the members of the same name, so it is the parameter
    // that gets moved. The journal is held by reference and must outlive the node.
    Node(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    std::string Name() const override { return name; }
    void OnEnter() override { journal.push_back("+" + name); }
    void OnUpdate() override { journal.push_back("~" + name); }
    void OnExit() override { journal.push_back("-" + name); }
    void OnHandleMessage(const std::any& message) override {
        // The cast needs exactly a std::string; a string literal put into the message would make
        // it throw std::bad_any_cast.
        journal.push_back(name + ":" + std::any_cast<std::string>(message));
    }

private:
    std::string name;
    std::vector<std::string>& journal;
};

class FsmTest : public ::testing::Test {
protected:
    FsmTest() {
        engine::Log::SetEcho(false);
        engine::Log::AddListener(engine::Log::Listener([this](engine::LogLevel level, const std::string& line) {
            // Anything that is not an error is marked "W".
            logged.push_back((level == engine::LogLevel::Error ? "E " : "W ") + line);
        }));
    }
    std::shared_ptr<Node> Make(const std::string& name) { return std::make_shared<Node>(name, journal); }
    // Joins the journal and empties it, so each check sees just the hooks since the last call.
    std::string Take() {
        std::string all;
        for (const auto& j : journal)
            all += j + " ";
        journal.clear();
        return all;
    }

    std::vector<std::string> journal;
    std::vector<std::string> logged;
};

TEST_F(FsmTest, SwitchesByNameAndRemembersThePreviousNode) {
    Tavik::FiniteStateMachine fsm;
    auto a = Make("A");
    fsm.AddNode(a);
    fsm.AddNode(Make("B"));
    fsm.AddNode(a);
    EXPECT_EQ(logged, std::vector<std::string>{"W Node A already existed"});
    EXPECT_THROW(fsm.AddNode(nullptr), std::invalid_argument);

    // A transition before the machine runs exits nothing and changes nothing.
    EXPECT_THROW(fsm.Transition("B"), std::logic_error);
    EXPECT_EQ(fsm.currNodeName(), "");
    EXPECT_EQ(Take(), "");

    fsm.Run("A");
    // Right after Run the entry node counts as its own predecessor.
    EXPECT_EQ(fsm.prevNodeName(), "A");
    fsm.Update();
    fsm.HandleMessage(std::string("hi"));
    fsm.Transition("B");
    fsm.RevertToPreviousNode();
    // Run enters A, the update and the message reach A alone, and the transition and the way back
    // each give one exit followed by one entry.
    EXPECT_EQ(Take(), "+A ~A A:hi -A +B -B +A ");
    EXPECT_EQ(fsm.currNodeName(), "A");
    EXPECT_EQ(fsm.prevNodeName(), "B");

    fsm.Transition("A");  // itself: out and in again
    EXPECT_EQ(Take(), "-A +A ");
    // An unknown name is logged while an empty one throws; neither runs a hook, so the current
    // node is not left.
    fsm.Transition("Z");
    EXPECT_EQ(logged.back(), "E Can not found node Z");
    EXPECT_THROW(fsm.Transition(""), std::invalid_argument);
    EXPECT_EQ(Take(), "");

    Tavik::FiniteStateMachine empty;
    empty.Run("Q");
    EXPECT_EQ(logged.back(), "E Not found entry node : Q");
    EXPECT_EQ(empty.currNodeName(), "");
}

TEST_F(FsmTest, GraphRefusesEdgesItDoesNotList) {
    Tavik::FiniteStateMachine fsm;
    for (const char* n : {"A", "B", "C", "G"})
        fsm.AddNode(Make(n));
    // G is the global node: it can be reached without being listed, as the end of this test shows,
    // but only from a node that has a list.
    auto graph = std::make_shared<Tavik::FsmGraph>("G");
    auto fromA = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"B"});
    graph->AddTransition("A", fromA);
    // The second list for A is dropped with a warning and the first stays in force, or adding C to
    // it below would have no effect.
    graph->AddTransition("A", std::make_shared<std::vector<std::string>>());
    EXPECT_EQ(logged.back(), "W Graph node A already existed.");
    EXPECT_THROW(graph->AddTransition("B", nullptr), std::invalid_argument);
    fsm.setGraph(graph);

    fsm.Run("A");
    fsm.Transition("C");
    EXPECT_EQ(logged.back(), "E Can not transition A to C");
    EXPECT_EQ(fsm.currNodeName(), "A");
    fromA->push_back("C");  // the graph holds the caller's list itself
    fsm.Transition("C");
    EXPECT_EQ(fsm.currNodeName(), "C");

    // C has no list: even the global node is refused, after the warning.
    logged.clear();
    fsm.Transition("G");
    EXPECT_EQ(logged, (std::vector<std::string>{"W Not found graph node C", "E Can not transition C to G"}));

    // Run goes to its node without asking the graph; no list allows the way from C to A.
    fsm.Run("A");
    fsm.Transition("G");
    EXPECT_EQ(fsm.currNodeName(), "G");
}

TEST_F(FsmTest, ProcedureWalksTheNodesInOrder) {
    Tavik::Procedure empty;
    empty.Run();
    EXPECT_EQ(logged.back(), "W Procedure system dont has any node.");
    EXPECT_EQ(empty.currNodeName(), "");

    Tavik::Procedure p;
    for (const char* n : {"A", "B", "C"})
        p.AddNode(Make(n));
    p.AddNode(Make("B"));  // another object of a known name: in the machine, not twice in the order
    p.Run();
    // SwitchLast goes one step back in the order, not to the final node. At the first node it
    // warns and stays.
    p.SwitchLast();
    EXPECT_EQ(logged.back(), "W Current node A is begin node.");
    p.SwitchNext();
    p.SwitchNext();
    EXPECT_EQ(p.currNodeName(), "C");
    // At the last node the step is refused in the same way, so the step back that follows leads
    // from C to B.
    p.SwitchNext();
    EXPECT_EQ(logged.back(), "W Current node C is end node.");
    p.SwitchLast();
    EXPECT_EQ(p.currNodeName(), "B");
    // The previous node is the one that ran before, here C, and not the neighbour A in the order.
    EXPECT_EQ(p.prevNodeName(), "C");

    // From a node outside the order (reached by name) the next is the first.
    Tavik::Procedure q;
    q.AddNode(Make("A"));
    q.AddNode(Make("B"));
    // Added through the machine, the node can be reached by name but has no place in the order.
    q.machine().AddNode(Make("Y"));
    q.Run();
    q.Switch("Y");
    q.SwitchNext();
    EXPECT_EQ(q.currNodeName(), "A");
}

}  // namespace
