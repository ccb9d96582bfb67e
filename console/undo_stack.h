#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace jubilaire {

// Every change that a program makes to its terminal pushes its undo here; the
// undos run in reverse, once, at the end or when a later change fails.
class UndoStack {
 public:
  UndoStack() = default;
  ~UndoStack() { undoAll(); }
  UndoStack(const UndoStack&) = delete;
  UndoStack& operator=(const UndoStack&) = delete;

  void push(std::function<void()> undo) { undos_.push_back(std::move(undo)); }
  void undoAll();

 private:
  std::vector<std::function<void()>> undos_;
};

}  // namespace jubilaire
