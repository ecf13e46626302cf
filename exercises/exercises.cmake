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
grade_exercise(ptrhead/insert_at_begining ABI i386 PACKAGE pointer_to_head_list DIFFICULTY 1
    SUMMARY "make a new node the first one, through the address of the caller's head variable"
    CASES_LIBS ptrhead_cases)
grade_exercise(scll/delete_begin ABI x86_64 PACKAGE circular_list_modules DIFFICULTY 1
    SUMMARY "remove the first node of a ring, relinking the last node and freeing the first"
    CASES_LIBS scll_cases)
grade_exercise(dcll/d_at_begin ABI i386 PACKAGE doubly_circular_list DIFFICULTY 2
    SUMMARY "remove the first node of a doubly linked ring kept through head and tail variables"
    CASES_LIBS dcll_cases)
grade_exercise(dlist/insert_before_num ABI x86_64 PACKAGE character_list DIFFICULTY 2
    SUMMARY "link a new character before a given node of a doubly linked list, both ways"
    CASES_LIBS dlist_cases)
grade_exercise(rbtree/rotate_left ABI x86_64 PACKAGE red_black_tree DIFFICULTY 1
    SUMMARY "lift a tree node's right child above it, moving the subtree between them"
    CASES_LIBS rbtree_cases)
grade_exercise(rbtree/fix_insert_violations ABI x86_64 PACKAGE red_black_tree DIFFICULTY 3
    SUMMARY "restore the red-black rules after an insertion, by recolouring and rotating"
    CASES_LIBS rbtree_cases)
grade_exercise(sort/merge ABI i386 PACKAGE libsortsearch DIFFICULTY 2
    SUMMARY "merge two sorted runs lying side by side into one, the step merge sort repeats"
    CASES_LIBS sortsearch_cases sortsearch)
grade_exercise(sort/binary_search ABI i386 PACKAGE libsortsearch DIFFICULTY 1
    SUMMARY "find a key in a sorted range by halving it, the index a midpoint meets first"
    CASES_LIBS sortsearch_cases sortsearch)
grade_exercise(bits/setbits ABI i386 PACKAGE libbits DIFFICULTY 1
    SUMMARY "replace a field of a 32-bit word by the low bits of another, refusing fields outside"
    CASES_LIBS bits_cases bits)
grade_exercise(bits/bit_swap_two_nums ABI i386 PACKAGE libbits DIFFICULTY 1
    SUMMARY "exchange a bit of one word with a bit of another and print both, byte for byte"
    CASES_LIBS bits_cases bits)
grade_exercise(strings/my_atoi ABI i386 PACKAGE libstr DIFFICULTY 2
    SUMMARY "turn one typed line into an int, -1 for anything else, never overflowing"
    CASES_LIBS strings_cases strings_headers)
grade_exercise(strings/str_squeeze ABI i386 PACKAGE libstr DIFFICULTY 2
    SUMMARY "reduce every run of equal neighbouring characters to one, in place"
    CASES_LIBS strings_cases strings_headers)
grade_exercise(hill_cipher/key_inverse_mod26 ABI i386 PACKAGE - DIFFICULTY 2
    SUMMARY "the Hill key that undoes a key modulo 26, where the cipher's real inverse fails"
    CASES_LIBS hill_cipher_cases FILES key_inverse_mod26.h)
grade_exercise(elfinfo/section_table_fields ABI i386 PACKAGE - DIFFICULTY 2
    SUMMARY "read an ELF header's section-table fields from bytes, either class and byte order"
    CASES_LIBS elfinfo_cases FILES section_table_fields.h)
