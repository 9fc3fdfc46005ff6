#include "foundation/task/Task.h"

namespace Tavik {

Task::Task(engine::Routine routine, bool autoStart) : task(TaskManager::CreateTask(std::move(routine))) {
    task->Finished.Add([list = finished](bool manual) { list->Invoke(manual); });
    if (autoStart)
        Start();
}

void Task::Start() {
    if (task)
        task->Start();
}
void Task::Stop() {
    if (task)
        task->Stop();
}
void Task::Pause() {
    if (task)
        task->Pause();
}
void Task::Unpause() {
    if (task)
        task->Unpause();
}

}  // namespace Tavik
