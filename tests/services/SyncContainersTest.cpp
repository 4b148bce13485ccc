/*
 * Checks the locked map and list, first from one thread for their results and ordering, then from
 * several. Failed lookups and pops must leave the caller's outputs alone. The later tests show
 * that Lock keeps other threads out while the holder goes on working, and that producers and
 * consumers running together neither lose nor double an element.
 */
#include "app/services/SyncContainers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

TEST(SyncMap, InsertKeepsTheFirstValueAndFindCopiesOut)
{
    CSyncMap<std::string, int> map;
    EXPECT_TRUE(map.Insert("a", 1));
    EXPECT_FALSE(map.Insert("a", 2));
    int value = 0;
    ASSERT_TRUE(map.Find("a", value));
    EXPECT_EQ(value, 1);
    // A miss returns false and does not write to the output, so value still holds the 1 from the
    // lookup before.
    EXPECT_FALSE(map.Find("b", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(map.Erase("a"));
    EXPECT_FALSE(map.Erase("a"));
    EXPECT_EQ(map.Size(), 0u);
}

TEST(SyncMap, PopFirstTakesTheSmallestKeyAndLeavesOutputsOnEmpty)
{
    CSyncMap<std::string, int> map;
    map.Insert("b", 2);
    map.Insert("ab", 3);
    map.Insert("a", 1);
    std::string key;
    int value = 0;
    std::vector<std::string> order;
    while (map.PopFirst(key, value))
        order.push_back(key);
    // The keys went in as b, ab, a and come out sorted: a shorter key precedes a longer one that
    // begins with it.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "ab", "b"}));
    key = "kept";
    value = 7;
    EXPECT_FALSE(map.PopFirst(key, value));
    EXPECT_EQ(key, "kept");
    EXPECT_EQ(value, 7);
}

TEST(SyncList, PushAtEitherEndAndPopFromEither)
{
    CSyncList<int> list;
    // Without a second argument Push appends, as it does with true; false puts the element in
    // front. The list is now 1, 2, 3, so PopBack gives 3, PopFront gives 1 and the 2 remains.
    list.Push(2);
    list.Push(3, true);
    list.Push(1, false);
    int value = 0;
    ASSERT_TRUE(list.PopBack(value));
    EXPECT_EQ(value, 3);
    ASSERT_TRUE(list.PopFront(value));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(list.Size(), 1u);
    list.Clear();
    value = 9;
    EXPECT_FALSE(list.PopFront(value));
    EXPECT_FALSE(list.PopBack(value));
    EXPECT_EQ(value, 9);
}

TEST(SyncContainers, LockHolderCallsEveryOperationWithoutBlockingAndExcludesOthers)
{
    CSyncMap<int, int> map;
    CSyncList<int> list;
    map.Lock();
    list.Lock();
    std::atomic<bool> otherDone{false};
    std::thread other(
        [&]
        {
            // Waits here until the main thread unlocks the map, so neither insert nor push can
            // finish while the lock is held.
            map.Insert(1, 100);
            list.Push(100);
            otherDone = true;
        });
    // The holder's own calls nest in its lock.
    EXPECT_TRUE(map.Insert(1, 1));
    int value = 0;
    EXPECT_TRUE(map.Find(1, value));
    *map.FindLocked(1) = 5;
    list.Push(1);
    EXPECT_EQ(map.Size(), 1u);
    EXPECT_EQ(list.Size(), 1u);
    // Gives the other thread time to get through if the lock did not hold it. A slow start can
    // only hide such an error, never cause a false failure.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(otherDone);
    list.Unlock();
    map.Unlock();
    other.join();
    ASSERT_TRUE(map.Find(1, value));
    EXPECT_EQ(value, 5);  // the other thread's insert did not overwrite
    // One element from the holder and one from the other thread, pushed after the unlock.
    EXPECT_EQ(list.Size(), 2u);
}

TEST(SyncContainers, ConcurrentProducersAndConsumersLoseNothing)
{
    CSyncList<int> list;
    constexpr int perThread = 2000;
    std::atomic<long long> consumed{0};
    std::atomic<int> count{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [&, t]
            {
                // Threads 0 and 2 append while 1 and 3 push in front, so both ends are under load
                // at once.
                for (int i = 1; i <= perThread; ++i)
                    list.Push(i, t % 2 == 0);
            });
    // A lost element must fail the test, not keep the consumers waiting for it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [&]
            {
                int value;
                while (count < 4 * perThread && std::chrono::steady_clock::now() < deadline)
                    if (list.PopFront(value))
                    {
                        consumed += value;
                        ++count;
                    }
            });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(count, 4 * perThread);
    // Each producer adds 1 to 2000, which makes 2,001,000, and four make 8,004,000. The sum
    // catches one element lost and another taken twice, which would leave the count unchanged.
    EXPECT_EQ(consumed, 4LL * perThread * (perThread + 1) / 2);
    EXPECT_EQ(list.Size(), 0u);
}
