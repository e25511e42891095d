@Episode 16 number=13

- bg=attic music=UNDERTOW sound=Bell: The dinner bell rang at four in the morning. | 凌晨四点，开饭的钟响了。
- fade bg=hall: We met in the hall in our nightclothes. The bell hung on its bracket, perfectly still. | 我们穿着睡衣在门厅碰了头。钟挂在架子上，纹丝不动。
- sound=Bell: It rang again. | 它又响了一声。
bram angry: Not me. | 不是我。
suyin surprise !: It's outside. It's under the water, and it's walking up the beach. | 在外面。在水底下，正顺着海滩往上走。
- fade bg=shore_night sound=Wave: She ran. I had never seen Suyin so much as hurry. She went into the sea to her waist, blanket and all. | 她跑了出去。我从没见素音着急过，可她连人带毯子冲进了齐腰深的海里。
-: She stood turning her head this way and that. With one ear, she couldn't tell where the sound was coming from. | 她站在水里，头转过来又转过去。只靠一只耳朵，她辨不出声音来自哪边。
suyin pain: Where is it? It's everywhere. It's always everywhere! | 在哪儿？到处都是。永远都是到处都是！
* suyin+15: Wade in and stand on her left. | 蹚过去，站在她左边。
  me: I'll be this ear. It's louder on my side. Turn. More. There. | 我来当这只耳朵。我这边更响。转，再转一点。就是那儿。
  suyin surprise: Oh. I'd forgotten that sounds had places. | 啊。我都忘了，声音原来是有位置的。
* bram+10: Get a rope round her, and give Bram the end. | 给她系上绳，另一头交给布拉姆。
  bram: Got her. Won't let go. | 拉住了。不会松。
  -: She swung to and fro on the end of it like a compass needle, until her shin found the answer. | 她在绳子那头像罗盘针一样摆来摆去，最后是她的小腿撞上了答案。
- sound=Chime clear: We rolled it up the sand. Our own bell, green as a cat's eye, with a crack from lip to shoulder. | 我们把它滚上沙滩。正是我们那口钟，绿得像猫眼，一道裂纹从钟口一直裂到钟肩。
teo: A crack like a lightning bolt, with a fork at the top. Ours hasn't got that. | 裂纹像道闪电，顶上还分了个叉。咱们那口可没有。
odile: Then ours has yet to acquire it. | 那就是我们那口还没来得及裂。
posy surprise: Somebody's wrapped the clapper in flannel. So it wouldn't hurt the crack, I suppose. It's worked loose. | 有人拿绒布把钟舌包起来了，大概是怕它碰疼裂口。现在布松了。
- fade bg=kitchen music=CAPER: We held a council of war, with toast. | 我们就着烤面包片，开了一场作战会议。
teo 2: It's simple! If the bell never cracks, that one can't be ours, and the whole future falls through. | 很简单！只要这口钟永远不裂，那口就不可能是咱们的，整个未来就泡汤了。
teo laugh: I give you the Mark Eleven Destiny Muffler. | 隆重推出：第十一型命运消音器。
posy angry: That's my eiderdown. | 那是我的鸭绒被。
odile: It is the only proposal before the meeting. {0}, your view? | 这是本次会议唯一的提案。{0}，你的意见？
* teo+15: Fetch the string. Let's cheat fate. | 拿绳子来，咱们糊弄命运去。
  teo smile twinkle: That's going on my tombstone. Which I'll also be muffling. | 这句我要刻在墓碑上。墓碑我也会裹起来的。
* posy+10: Use my quilt. Posy feels the cold. | 用我的被子吧，波茜怕冷。
  posy smile: I do, and I never said. You'll have my spare, then, and we'll call it a swap. | 我是怕冷，可我从没说过呀。那我那床备用的给你，就算交换。
* suyin+10: Maybe it isn't a threat. | 也许它不是在吓唬我们。
  suyin closed: No. It didn't ring like an alarm. It rang like dinner. | 嗯。它响起来不像警报，像在喊人吃饭。
- fade bg=hall: By breakfast the bell was the size of a sheep, and Odile had posted an order that nobody was to ring it for any reason. | 到早饭时，那口钟已经裹得像只绵羊。奥黛尔贴出命令：任何人不得以任何理由敲钟。
bram ?: How do I call dinner? | 那我怎么叫开饭？
odile: You might say "dinner". | 你可以说“开饭”。
bram sad gloom2: Every day? | 天天说？
- clear music=UNDERTOW: I carried the green bell up to the earlies' shelf, and wrote its label. Pen, kettle, bell. | 我把绿色的钟搬上早到物的架子，写好标签。笔，壶，钟。
- suspect: Under [i]Condition[/i] I put "cracked". Then I looked at how it shone, and added "polished every week". | “品相”一栏，我写了“有裂”。又看看它锃亮的样子，添上一句：“每周都有人擦”。
