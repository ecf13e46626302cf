// The Singly Circular edition: every module linked with the companions.
#include <scll.h>

namespace edition {
// These aliases give the edition's functions neutral names and must stand before
// ring_shared_tests.h is included, so that they are already declared when its code is compiled.
constexpr auto insert_front = insert_begin;
constexpr auto insert_before_value = insert_before_num_pos;
constexpr auto insert_after_value = insert_after_num_pos;
constexpr auto insert_penultimate = insert_penultimate_node;
constexpr auto insert_before_pos = insert_before_n_pos;
// Removes the node at pos itself, not the one before it, and refuses both ends: in a five-node
// ring only positions 2 to 4 work.
constexpr auto delete_inner = delete_insert_before_n_pos;
constexpr auto delete_before_value = delete_before_num_pos;
constexpr auto delete_penultimate = delete_penultimate_node;
} // namespace edition

#include <ring_shared_tests.h>

namespace {

TEST(ScllModel, RandomSequencesMatchTheModel) {
    // Each entry ties a function to the rule the model applies for it. Values and positions are
    // both plain int, so the compiler cannot notice a position function paired with a value rule;
    // check the pairing by hand when adding one.
    const std::vector<NamedOp> ops = {
        {"insert_begin", Rule::InsertFront, without_arg(insert_begin)},
        {"insert_before_num_pos", Rule::InsertBeforeValue, with_arg(insert_before_num_pos)},
        {"insert_after_num_pos", Rule::InsertAfterValue, with_arg(insert_after_num_pos)},
        {"insert_penultimate_node", Rule::InsertPenultimate, without_arg(insert_penultimate_node)},
        {"insert_before_n_pos", Rule::InsertBeforePos, with_arg(insert_before_n_pos)},
        {"delete_begin", Rule::DeleteFirst, without_arg(delete_begin)},
        {"delete_end", Rule::DeleteLast, without_arg(delete_end)},
        {"delete_n_pos", Rule::DeleteAtPos, with_arg(delete_n_pos)},
        {"delete_insert_before_n_pos", Rule::DeleteInner, with_arg(delete_insert_before_n_pos)},
        {"delete_after_n_pos", Rule::DeleteAfterPos, with_arg(delete_after_n_pos)},
        {"delete_after_num_pos", Rule::DeleteAfterValue, with_arg(delete_after_num_pos)},
        {"delete_before_num_pos", Rule::DeleteBeforeValue, with_arg(delete_before_num_pos)},
        {"delete_penultimate_node", Rule::DeletePenultimate, without_arg(delete_penultimate_node)},
    };
    // Fixed seeds keep the runs repeatable, so a failing sequence can be reproduced.
    for (unsigned seed : {11u, 12u, 13u})
        random_sequence(ops, seed, 1000);
}

} // namespace
