# Every graded exercise, one call each (grade_exercise in CMakeLists.txt).
# The difficulty: 1 one loop or one refusal, 2 several steps or
# relinkings to get in the right order, 3 a whole algorithm's invariants.
grade_exercise(sort/partition ABI i386 PACKAGE libsortsearch DIFFICULTY 2
    SUMMARY "arrange a range around its last element, the step quicksort repeats"
    CASES_LIBS sortsearch_cases sortsearch)
grade_exercise(queue/enqueue ABI i386 PACKAGE libcqueue DIFFICULTY 1
    SUMMARY "store a value behind the newest element of a ring of ten slots"
    CASES_LIBS cqueue_cases cqueue)
grade_exercise(queue/dequeue ABI i386 PACKAGE libcqueue DIFFICULTY 1
    SUMMARY "take the oldest element out of the ring, emptying it after the last"
    CASES_LIBS cqueue_cases cqueue)
grade_exercise(sll/insert_n_pos ABI i386 PACKAGE libsll DIFFICULTY 2
    SUMMARY "insert a typed value at a position of a singly linked list, refusing bad positions"
    CASES_LIBS sll_cases sll)
grade_exercise(sll/delete_at_middle ABI i386 PACKAGE libsll DIFFICULTY 2
    SUMMARY "remove the node at half the count of a singly linked list, and free it"
    CASES_LIBS sll_cases sll)
