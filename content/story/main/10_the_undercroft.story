@Episode 10 number=8

- bg=hall music=UNDERTOW: In the morning there was a crack in the hall floor. It ran under the mat, round the stair, and beneath an iron door. | 早上，门厅的地板多了一道裂缝。它钻过门垫，绕过楼梯，伸进一扇铁门底下。
me: What's through there? | 那里面是什么？
teo evade: Bees. | 蜜蜂。
posy evade: Damp. | 潮气。
bram evade: Stairs. | 楼梯。
odile closed: The undercroft. Somebody must inspect the foundations, and I find that we are all extremely busy. | 地窖。必须有人去检查地基，而我发现我们全都忙得不可开交。
-: She held out the key without looking at it. | 她把钥匙递过来，眼睛看着别处。
- irondoor bg=undercroft sound=Creak: Nine pillars held up the Vault. The crack went past eight of them like a dog that knew the way. | 九根石柱撑着微光阁。裂缝从其中八根旁边经过，像一条认得路的狗。
-: It ended at the ninth, under a single shelf. The shelf was oak, a foot thick, and bent like a bow. | 它在第九根跟前停下，那里只有一层架子。橡木的，一尺来厚，却弯得像一张弓。
- sound=Chime: There were five things on it, so bright that I had to squint. | 架上有五样东西，亮得我不得不眯起眼。
-: A letter, never opened. Half a red scarf, still on its needles. An oar. A tin gull. A tuning fork. | 一封从未拆开的信。半条还挂在棒针上的红围巾。一支桨。一只铁皮海鸥。一把音叉。
-: Each had a label, properly numbered. Under [i]Owner[/i], in five kinds of ink, each said [i]Unknown[/i]. | 每样都有标签，编号齐全。“物主”一栏里，五种墨色都写着[i]不详[/i]。
-: I knew those inks. I had signed my name beneath them. | 这五种墨色我认得。我的名字就签在它们下面。
-: The letter was lying in a drip. I tried to slide it along, and couldn't. It was like trying to slide a church. | 那封信正好在滴水的地方。我想把它挪开一点，却挪不动。简直像在推一座教堂。
lodger enter: Hm, hm, hmm. | 嗯～嗯～嗯～
-: The Lodger went along the shelf, nodding to each thing in turn. At the end was a gap, about as long as a pen. | 房客沿着架子走过去，朝每样东西点点头。架子尽头有一处空位，大约一支笔那么长。
lodger exit: Six. | 六。
- fade bg=kitchen music=HEARTH: When I came up they were all in the kitchen, being extremely busy with the same teapot. | 我上来时，他们全在厨房里，围着同一把茶壶忙得不可开交。
odile: Well? Your report. | 如何？请汇报。
* odile+10: One crack, and five items. Owners unknown. | 裂缝一道，物品五件，物主不详。
  odile sad: That is what the labels say. | 标签上是这么写的。
  me: Then that's what I say, until somebody corrects them. | 那我就这么说，直到有人来更正为止。
* posy+10: I put a bucket under the drip. | 我在漏水的地方放了个桶。
  posy sad: Was it getting on the... on anything woollen? | 有没有滴到那个……滴到什么毛线的东西上？
  me: Dry as toast. Every stitch. | 干干爽爽，一针都没湿。
* teo+10: The bees send their regards. | 蜜蜂向大家问好。
  teo surprise: Do they? Are they... keeping well? Not rusty? | 是吗？它们……还好吧？没生锈吧？
  me: Bright as the day they were made. | 跟刚做出来那天一样亮。
suyin: It's how we all came here, you know. Each of us walked over to claim something. | 其实我们都是这么来的。每个人走过那条堤道，都是为了认领点什么。
suyin closed: And we got as far as the shelf, and asked if there were any jobs going. | 结果走到架子跟前，开口问的却是：这儿还招人吗。
odile evade: I was born here. I merely had less far to not go. | 我生在这里，所以连打退堂鼓都比别人近。
me: Nobody is made to claim. I know. But the letter weighs more than I do. | 不强迫任何人认领，我知道。可那封信比我还重。
teo surprise ?: Say that again? Not as a metaphor? | 你再说一遍？不是打比方？
me: Not as a metaphor. | 不是打比方。
teo: Nobody move. I'm getting the scales. | 都别动。我去拿秤。
