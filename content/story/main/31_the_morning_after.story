@Episode 31 number=25

- bg=vault music=GLIMMER sound=Gull: The twenty-second of March came up clean and blue, like something just handed in. | 三月二十二日的天亮得干净、湛蓝，像一件刚刚有人交来的失物。
-: I had never seen the day after before. It looked much like other days. I don't know what I'd been expecting. | 我以前从没见过“后一天”。它和别的日子没什么两样。我也不知道自己原先在怕什么。
pell: Half an inch out of true. I have known cathedrals do worse. | 偏差半寸。有些大教堂还不如它。
pell notes: I was wrong. I was [i]wrong[/i]! What a very peculiar sensation. Does anyone want a padlock? | 我算错了。我居然[i]算错了[/i]！这感觉可真奇妙。有谁要挂锁吗？
dunlin: We've forty thousand oddments in the chapel, and folk have been in there since dawn, swapping. You'll not get half back. | 礼拜堂里堆着四万件零碎，大伙儿天一亮就在里头互相认来认去。能还你们一半就不错了。
odile smile: That is the best news that I have ever had about the collection. | 关于藏品，这是我听过的最好的消息。
tam: And I found a suitcase in the road. There's postage due, but I'm going to lose the paperwork. | 还有，我在路上捡到一只箱子。本来是欠资的，不过我打算把单据弄丢。
- fade bg=hall music=HEARTH: The front door was still on. Posy nailed up her wreath, a day late, and looked at it hard. | 大门还在。波茜把花环钉了上去，晚了一天。她使劲盯着它看。
posy 2: And you're coming [i]down[/i] next week, my lad. | 下个星期你就得给我[i]下来[/i]，听见没有。
-: There was mud to the ninth stair, and a whole day's work for everybody. | 淤泥一直漫到第九级楼梯，够每个人忙上一整天。
* bram+15: Help Bram untie the kettle. | 帮布拉姆解开水壶。
  bram smile: Your knot. I copied it. Can't get it undone. | 你那种结。我学着打的。解不开了。
* teo+15: Count the prisms with Teo. | 陪泰奥清点棱镜。
  teo laugh: Five hundred and ninety-nine, and Gerald, and Gerald. We're up one! | 五百九十九，加杰拉德，再加杰拉德。还多出一块！
* posy+10: Hold the nails for Posy. | 给波茜递钉子。
  posy smile: I've stopped being cross. I thought you'd like to know. It was about four o'clock this morning. | 我不生气了，跟你说一声。大概是今天凌晨四点的事。
- fade bg=stacks music=UNDERTOW: The stacks were bare, and full of daylight. Only one shelf was still shining. | 藏品库空了，满是天光。只有一层架子还在发亮。
teo ?: They're still here. The house didn't fall, so they never get lost, so they can't have come. And there they sit. | 它们还在。房子没倒，它们就不会丢，也就不可能漂来。可它们就这么待着。
suyin: It did fall. Just not to us. There's a winter somewhere where it went the other way. | 房子倒过的，只是没倒在我们这儿。在某个地方，有一个冬天走了另一条路。
odile: Five objects, out of ninety thousand. Forty years old. We still do not know why. | 九万件里只来了五件，件件旧了四十年。我们仍然不知道为什么。
odile evade: I have a notion, about their order. But I find that I cannot look squarely at that while I am not looking at something else. | 关于它们的先后，我有个想法。可我发现，只要我还在回避另一样东西，就没法正视它。
bram evade: Same. Something about the door. | 我也是。跟那扇门有关。
posy evade: Same. It's that kettle cosy. | 我也是。是那个壶把套。
- irondoor bg=undercroft: We had put the five things back on a new shelf. They weighed a good deal less, now that they had been held. | 那五样东西被放回了一层新架子上。被人捧过之后，它们轻了许多。
-: All day I kept meeting people on the undercroft stair, going down a step or two, and remembering an errand. | 一整天，我总在地窖的楼梯上碰见人，往下走一两级，又想起还有别的事。
-: Any of them might manage it now, I thought. If someone they trusted went down with them. | 我想，现在他们谁都有可能做到了。只要有个信得过的人陪着下去。
- show=lodger: The Lodger sat on the bottom step, looking about like someone who has read past the end of the book. | 房客坐在最底下一级，东张西望，像一个把书读过了最后一页的人。
me: What happens now? | 接下来会怎样？
lodger notes: Don't know. | 不知道。
-: I have never heard anybody sound so happy. | 我从没听过谁的声音这么快活。
- fade bg=kitchen music=HEARTH sound=Bell: At seven the bell rang, cracked and cheerful. It was my leaving supper, a day late. It was in the calendar. | 七点，钟响了，破着嗓子，兴高采烈。这是我的送别晚餐，晚了一天。日历上写着呢。
odile 2: The cataloguer will now make a speech. | 现在请编目员致辞。
* all+5: I don't know how these go. | 我不知道这种话该怎么说。
  suyin smile: You're doing it. That's how they go. | 你已经在说了。就是这么说的。
* all+5: Received in good condition. Thank you. | 收讫，品相良好。谢谢大家。
  bram evade: Onions. | 洋葱。
all: To {0}! | 敬{0}！
- clear: I stayed to the very end. I even did the washing-up. And the chair never wobbled once. | 我一直待到了最后，连碗都洗了。那把椅子，一次也没有晃。
